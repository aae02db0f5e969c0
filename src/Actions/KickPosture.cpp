/*
 * Drives a fixed set of joints toward a posture through the shared moveJointTo command, with one
 * gain for all of them, and tells when the watched joints have come close enough to their targets.
 */
#include "Actions/KickPosture.h"

#include <cmath>
#include <utility>

#include "Actions/JointCommand.h"
#include "WorldModel/WorldModel.h"

KickPosture::KickPosture(std::vector<PostureJoint> joints, double kp) : mJoints(std::move(joints)), mGains(kp) {}

void KickPosture::appendCommand(std::string& out, const WorldModel& wm) const
{
    for (const PostureJoint& joint : mJoints)
        JointCommand::appendMoveJointTo(out, wm, joint.jid, joint.target, joint.maxStep, mGains,
                                        JointCommand::MoveToOwner::Motion);
}

bool KickPosture::isReached(const WorldModel& wm) const
{
    for (const PostureJoint& joint : mJoints)
    {
        // A joint with no positive tolerance is driven but never waited for.
        if (joint.tolerance <= 0.0) continue;
        // The test is written as a negated "<", so a NaN angle counts as not reached.
        if (!(std::fabs(wm.getJointAngle(joint.jid) - joint.target) < joint.tolerance)) return false;
    }
    return true;
}
