// rovan-penalty's goalie in open play.
#include "Roles/RoleGoalie.h"

namespace {
const GoalieGuardOptions& playOnOptions()
{
    static const GoalieGuardOptions o = GoalieGuardOptions::penalty();
    return o;
}
} // namespace

std::string RoleGoalie::PlayOn() { return mGuard.play(mPlayOn, playOnOptions()); }
