#include "Roles/GoalieLeash.h"

#include <algorithm>
#include <cmath>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "Roles/GoalieGuardOptions.h"
#include "salt/gmath.h"
#include "Skills/Skills.h"
#include "WorldModel/WorldModel.h"

namespace {
// The own penalty area as the server checks a shoot-out goalie in it: its
// front edge and its half width.
constexpr double kAreaFrontX = -FieldLength / 2 + 1.8;
constexpr double kAreaHalfWidth = (3.9 + GoalWidth) / 2;
// Bound of the walk's speed, m/s: how far the goalie may have come since its
// own position was last fixed.
constexpr double kWalkSpeedBound = 0.4;
// A step is looked at this far ahead of the goalie: what the walk carries on
// after its last request and what localisation misses (0.15 m together in
// the real server).
constexpr double kStepLookAhead = 0.2;
// A walk to a point beyond a limit ends this near the limit, for the same
// reason.
constexpr double kWalkStopShort = 0.2;
// The walk keeps its last heading to a target while the own position is not
// fixed anew; one this recent still steers it.
constexpr double kSteeringFix = 0.1;
// The limits lie this far inside where the goalie counts as out of place:
// about the noise of its own position. Led up to that bound, it would be
// sent home and back at the edge, turning there each time.
constexpr double kInPlaceHold = 0.1;
// A step counts as going no further out when it gains less than this, m:
// the rounding of its look-ahead point (a step straight back on the goal axis
// comes out at |y| 1e-17).
constexpr double kTowardCentreTolerance = 1e-3;
} // namespace

GoalieLeash::GoalieLeash(double margin, double inPlaceX, double inPlaceAbsY, const salt::Vector3f& myPos,
                         double sinceFix, TeamSide side)
    : mMyPos(myPos), mFarPost(side == TEAM_RIGHT ? GOAL_1L : GOAL_1R)
{
    const double slack = kWalkSpeedBound * std::max(0.0, sinceFix);
    const double maxX = std::min(kAreaFrontX - margin, inPlaceX - kInPlaceHold) - slack;
    const double maxAbsY = std::min(kAreaHalfWidth - margin, inPlaceAbsY - kInPlaceHold) - slack;
    mInside = myPos.x() <= maxX && std::fabs(myPos.y()) <= maxAbsY;
    mSteers = sinceFix <= kSteeringFix;
    mMaxX = std::max<double>(myPos.x(), maxX);
    mMaxY = std::max<double>(myPos.y(), maxAbsY);
    mMinY = std::min<double>(myPos.y(), -maxAbsY);
}

GoalieLeash GoalieLeash::of(const GoalieGuardOptions& o, const WorldModel& wm)
{
    if (!o.areaMargin) return GoalieLeash();
    return GoalieLeash(*o.areaMargin, o.outOfPlaceX, o.outOfPlaceAbsY, wm.getMyPos(),
                       wm.getServerTime() - wm.getMyPosFixTime(), wm.getTeamSide());
}

std::string GoalieLeash::step(double heading, StepSkill skill, double speed, double bearing) const
{
    const double a = salt::gDegToRad(heading + bearing);
    const salt::Vector3f ahead =
        mMyPos + salt::Vector3f(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f) *
                     static_cast<float>(kStepLookAhead);
    if (!holds(ahead) && !towardGoalCentre(ahead)) return standingWait();
    return (Skills::instance()->*skill)(speed, HEAD_FOCUS_ON_OBJECT, BALL);
}

std::string GoalieLeash::walkTo(const salt::Vector3f& p) const
{
    if (wantsFix()) return standingWait();
    const salt::Vector3f q = clamp(p);
    if (!holds(p) && planarDist(q, mMyPos) < kWalkStopShort) return standingWait();
    return Skills::instance()->walkTo(q);
}

std::string GoalieLeash::walkToBall(const salt::Vector3f& ballPos) const
{
    if (holds(ballPos) && !wantsFix()) return Skills::instance()->walkToBall();
    return walkTo(ballPos);
}

salt::Vector3f GoalieLeash::clamp(salt::Vector3f p) const
{
    if (p.x() > mMaxX) p.x() = static_cast<float>(mMaxX);
    if (p.y() > mMaxY) p.y() = static_cast<float>(mMaxY);
    if (p.y() < mMinY) p.y() = static_cast<float>(mMinY);
    return p;
}

bool GoalieLeash::towardGoalCentre(const salt::Vector3f& p) const
{
    return p.x() <= mMyPos.x() + kTowardCentreTolerance &&
           std::fabs(p.y()) <= std::fabs(mMyPos.y()) + kTowardCentreTolerance;
}

std::string GoalieLeash::standingWait() const
{
    return ActionSwitchMechanism::instance()->doAction(WAIT, HEAD_FOCUS_ON_OBJECT, wantsFix() ? mFarPost : BALL);
}
