// rovan-keeper's goalie in open play.
#include "Roles/RoleGoalie.h"

namespace {
const GoalieGuardOptions& playOnOptions()
{
    static const GoalieGuardOptions o = GoalieGuardOptions::keeper();
    return o;
}
} // namespace

std::string RoleGoalie::PlayOn() { return mGuard.play(mPlayOn, playOnOptions()); }
