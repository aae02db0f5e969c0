#ifndef GOALIELEASH_H
#define GOALIELEASH_H

#include <limits>
#include <string>

#include "salt/vector.h"
#include "WorldModel/Types.h"

class Skills;
class WorldModel;
struct GoalieGuardOptions;

// How far out the shoot-out keeper may go this cycle, and its steps and
// walks kept within that. The server gives the taker a goal when the keeper's
// torso leaves the penalty area, so the limits lie a margin inside the area's
// front and side edges, and a little inside where the keeper would count as
// out of place, less the distance it may have walked since its own position
// was last fixed. With an old fix the limits close onto the
// keeper's own position; a step toward the goal centre (neither x nor |y|
// larger) is always allowed. A refused step or walk stands: looking at the
// ball, or, when the goalie may stand at a limit already and its position is
// too old to steer a walk, at the far goal until two landmarks of one end line
// fix its own position (watching a ball beside it, it may see none for long).
// Without a margin nothing is limited and every step and walk goes as asked.
class GoalieLeash
{
public:
    // A stepping skill (sideways, forward or back): speed, head, object looked at.
    using StepSkill = std::string (Skills::*)(double, HeadActionType, Object);

    // No limits.
    GoalieLeash() = default;
    // The leash of a goalie of side believed at myPos, fixed sinceFix
    // seconds ago, that counts as out of place beyond inPlaceX or inPlaceAbsY.
    GoalieLeash(double margin, double inPlaceX, double inPlaceAbsY, const salt::Vector3f& myPos, double sinceFix,
                TeamSide side);
    // This cycle's leash of a goalie under o from the world model; none
    // without an area margin.
    static GoalieLeash of(const GoalieGuardOptions& o, const WorldModel& wm);

    bool holds(const salt::Vector3f& p) const { return !(p.x() > mMaxX) && holdsY(p.y()); }
    bool holdsY(double y) const { return !(y < mMinY || y > mMaxY); }

    // A step toward bearing (degrees, body frame) of a goalie with this
    // heading, or the standing wait when the step would cross a limit and
    // does not go toward the goal centre.
    std::string step(double heading, StepSkill skill, double speed, double bearing) const;
    // A walk toward p that stops at the limits: to the nearest point they
    // allow, or the standing wait once there. A goalie that may stand at a
    // limit already and whose position is too old stands whatever p: its
    // walk would keep an old heading.
    std::string walkTo(const salt::Vector3f& p) const;
    std::string walkToBall(const salt::Vector3f& ballPos) const;

private:
    salt::Vector3f clamp(salt::Vector3f p) const;
    bool towardGoalCentre(const salt::Vector3f& p) const;
    bool wantsFix() const { return !mInside && !mSteers; }
    std::string standingWait() const;

    salt::Vector3f mMyPos;
    // A post of the far goal; the other post and the corner flags of that end
    // come into view with it.
    Object mFarPost = GOAL_1R;
    double mMaxX = std::numeric_limits<double>::infinity();
    double mMinY = -std::numeric_limits<double>::infinity();
    double mMaxY = std::numeric_limits<double>::infinity();
    // The goalie surely stands within the limits: it may have walked since
    // its last fix, but not that far.
    bool mInside = true;
    // Its walks go toward their targets: its own position is freshly fixed.
    bool mSteers = true;
};

#endif
