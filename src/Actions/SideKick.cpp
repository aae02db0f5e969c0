#include "Actions/SideKick.h"

#include <vector>

namespace {

// The starting posture, degrees, in the order of the approach text: right
// arm, left arm, right leg, left leg; the head is not driven.
std::vector<ApproachReplayMotion::Target> startPosture(double leftArmRoll, double rightArmRoll)
{
    return {
        {JID_RARM_1, -90.0}, {JID_RARM_2, rightArmRoll}, {JID_RARM_3, 0.0}, {JID_RARM_4, 0.0},
        {JID_LARM_1, -90.0}, {JID_LARM_2, leftArmRoll},  {JID_LARM_3, 0.0}, {JID_LARM_4, 0.0},
        {JID_RLEG_1, 0.0},   {JID_RLEG_2, 0.0},          {JID_RLEG_3, 9.0}, {JID_RLEG_4, -34.39},
        {JID_RLEG_5, 25.75}, {JID_RLEG_6, 0.0},          {JID_LLEG_1, 0.0}, {JID_LLEG_2, 0.0},
        {JID_LLEG_3, 9.17},  {JID_LLEG_4, -34.38},       {JID_LLEG_5, 25.78}, {JID_LLEG_6, 0.0},
    };
}

} // namespace

SideKick::SideKick(const std::string& fileName, const std::string& actsDir, double leftArmRoll,
                   double rightArmRoll)
    : ApproachReplayMotion(startPosture(leftArmRoll, rightArmRoll), kApproachCycles, actsDir + fileName + ".txt",
                           kMaxLines)
{
}
