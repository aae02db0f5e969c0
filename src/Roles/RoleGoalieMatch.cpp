// Match definitions of the goalie handlers that the penalty programs replace.
#include "Roles/RoleGoalie.h"

#include "Skills/Skills.h"

namespace {
// Built once on first use from GoalieGuardOptions::match(), so every PlayOn cycle hands the guard
// the same options object.
const GoalieGuardOptions& playOnOptions()
{
    static const GoalieGuardOptions o = GoalieGuardOptions::match();
    return o;
}

const GoalieGuardOptions& freeKickOptions()
{
    static const GoalieGuardOptions o = GoalieGuardOptions::matchFreeKick();
    return o;
}

// A fixed kick target at x = -5 with y at minus half of FieldWidth; z is 0.
const salt::Vector3f kGoalKickTarget(-5.0f, -FieldWidth / 2, 0.0f);
} // namespace

// Play-on and each free-kick side keep separate GoalieGuardState, so one mode's guard state never
// carries into another.
std::string RoleGoalie::PlayOn() { return mGuard.play(mPlayOn, playOnOptions()); }
std::string RoleGoalie::Free_Kick_Left() { return mGuard.play(mFreeKickLeft, freeKickOptions()); }
std::string RoleGoalie::Free_Kick_Right() { return mGuard.play(mFreeKickRight, freeKickOptions()); }

// Both sides kick to the same target; only the side and the kept state differ.
std::string RoleGoalie::Goal_Kick_Left()
{
    return goalKick(TEAM_LEFT, mGoalKickLeft, [this] { return SKS->kickBall(kGoalKickTarget); });
}

std::string RoleGoalie::Goal_Kick_Right()
{
    return goalKick(TEAM_RIGHT, mGoalKickRight, [this] { return SKS->kickBall(kGoalKickTarget); });
}
