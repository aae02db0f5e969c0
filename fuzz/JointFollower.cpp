/*
 * Stores each item's speed by joint, with later items overwriting earlier ones. It then turns
 * every joint by speed times CycleTime, converted from radians to degrees, and skips any
 * non-finite result.
 */
#include "JointFollower.h"

#include <cmath>

#include "WorldModel/WorldModel.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

} // namespace

void JointFollower::follow(const std::vector<CommandText::Item>& items, WorldModel& wm)
{
    for (const CommandText::Item& item : items) mSpeeds[item.jid] = item.value;
    for (int j = 0; j < JID_MAX; ++j)
    {
        const JointID jid = static_cast<JointID>(j);
        const double angle = wm.getJointAngle(jid) + mSpeeds[j] * CycleTime * kDegreesPerRadian;
        if (std::isfinite(angle)) wm.setJointAngle(jid, angle);
    }
}
