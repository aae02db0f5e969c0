/*
 * Chooses the head joint commands for each cycle. When the robot's own global confidence is 9 or
 * below, or the object's local confidence is 9.95 or below, the head sweeps. Otherwise it either
 * tracks the object or sweeps around it. mObjectFocused is set on every call. The two direction
 * flags persist between calls, so each sweep keeps its direction from one cycle to the next.
 */
#include "Actions/HeadAction.h"

#include <cmath>
#include <iostream>

#include "Actions/JointCommand.h"
#include "WorldModel/WorldModel.h"

namespace {

constexpr double kLocalisedConfidence = 9.0;
constexpr double kSeenConfidence = 9.95;
constexpr double kFocusTilt = -22.0;
constexpr double kAroundRange = 30.0;
constexpr double kSwingSpeed = 10.0;
const Kpid kHeadGain(0.6);

// Pan step: none within 5 degrees, fine within 15, coarse beyond.
double panStep(double theta)
{
    const double off = std::fabs(theta);
    // Example: theta 20 gives 10, theta 8 gives 1, and theta 3 gives 0, which caps the gap at 0
    // and so commands speed 0.
    return off > 15.0 ? 10.0 : off > 5.0 ? 1.0 : 0.0;
}

// Tilt step: none within 2 degrees, fine within 15, coarse beyond.
double tiltStep(double gap)
{
    return gap > 15.0 ? 10.0 : gap > 2.0 ? 1.0 : 0.0;
}

} // namespace

std::string HeadAction::mergeHeadMsg(HeadActionType HeadType, Object obj)
{
    mObjectFocused = obj;
    const WorldModel& wm = *WorldModel::instance();
    if (wm.getGlobalConfidence(wm.getMyObject()) <= kLocalisedConfidence) return swingHead();
    if (wm.getLocalConfidence(obj) <= kSeenConfidence) return swingHead();
    if (HeadType == HEAD_FOCUS_ON_OBJECT) return focusOnObject();
    if (HeadType == HEAD_SWING_AROUND_OBJECT) return swingAroundObject();
    // Any other head type sends no head command.
    std::cerr << "HeadAction::mergeVisionMsg HeadType Error\n";
    return "";
}

std::string HeadAction::focusOnObject()
{
    const double theta = WorldModel::instance()->objectVision(mObjectFocused).theta;
    // The pan target is the current pan plus the object's bearing theta.
    std::string text = moveJointTo(JID_HEAD_1, panAngle() + theta, panStep(theta), kHeadGain);
    const double tiltGap = std::fabs(kFocusTilt - tiltAngle());
    return text + moveJointTo(JID_HEAD_2, kFocusTilt, tiltStep(tiltGap), kHeadGain);
}

std::string HeadAction::swingAroundObject()
{
    const double pan = panAngle();
    // Once the pan is past 115 degrees either way, it tracks the object instead of sweeping.
    if (std::fabs(pan) > 115.0) return focusOnObject();
    const double theta = WorldModel::instance()->objectVision(mObjectFocused).theta;
    std::string text;
    // The target is 30 degrees beyond the object on the current side, and the side flips when
    // theta reaches -30 or +30.
    if (theta <= kAroundRange && mSwingAroundTurnLeft)
    {
        text = moveJointTo(JID_HEAD_1, pan + theta + kAroundRange, 10.0, kHeadGain);
        if (theta <= -kAroundRange) mSwingAroundTurnLeft = false;
    }
    else
    {
        text = moveJointTo(JID_HEAD_1, pan + theta - kAroundRange, 10.0, kHeadGain);
        if (theta >= kAroundRange) mSwingAroundTurnLeft = true;
    }
    return text + moveJoint(JID_HEAD_2, 0.0);
}

std::string HeadAction::swingHead()
{
    const double pan = panAngle();
    std::string text;
    // The flag flips at +119 and -119 degrees, so the head sweeps between them at speed 10 while
    // the tilt is held at speed 0.
    if (pan <= 130.0 && mSwingHeadTurnLeft)
    {
        text = moveJoint(JID_HEAD_1, kSwingSpeed);
        if (pan >= 119.0) mSwingHeadTurnLeft = false;
    }
    else
    {
        text = moveJoint(JID_HEAD_1, -kSwingSpeed);
        if (pan <= -119.0) mSwingHeadTurnLeft = true;
    }
    return text + moveJoint(JID_HEAD_2, 0.0);
}

std::string HeadAction::moveJoint(JointID jid, double vel) const
{
    std::string out;
    JointCommand::appendMoveJoint(out, jid, vel);
    return out;
}

std::string HeadAction::moveJointTo(JointID jid, double expectedAngle, double maxDeltaAngle, Kpid pid) const
{
    std::string out;
    JointCommand::appendMoveJointTo(out, *WorldModel::instance(), jid, expectedAngle, maxDeltaAngle, pid,
                                    JointCommand::MoveToOwner::HeadControl);
    return out;
}

double HeadAction::panAngle()
{
    return WorldModel::instance()->getJointAngle(JID_HEAD_1);
}

double HeadAction::tiltAngle()
{
    return WorldModel::instance()->getJointAngle(JID_HEAD_2);
}
