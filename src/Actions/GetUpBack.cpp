#include "Actions/GetUpBack.h"

#include <iostream>
#include <vector>

namespace {

// The starting posture, degrees, in the order of the approach text: head,
// right arm, left arm, right leg, left leg.
std::vector<ApproachReplayMotion::Target> startPosture()
{
    return {
        {JID_HEAD_1, 0.0},   {JID_HEAD_2, 0.0},   {JID_RARM_1, -80.0}, {JID_RARM_2, 5.0},   {JID_RARM_3, 0.0},
        {JID_RARM_4, 0.0},   {JID_LARM_1, -80.0}, {JID_LARM_2, -5.0},  {JID_LARM_3, 0.0},   {JID_LARM_4, 0.0},
        {JID_RLEG_1, 0.0},   {JID_RLEG_2, 0.0},   {JID_RLEG_3, 10.0},  {JID_RLEG_4, 0.0},   {JID_RLEG_5, -5.74},
        {JID_RLEG_6, 0.0},   {JID_LLEG_1, 0.0},   {JID_LLEG_2, 0.0},   {JID_LLEG_3, 10.0},  {JID_LLEG_4, 0.0},
        {JID_LLEG_5, -5.74}, {JID_LLEG_6, 0.0},
    };
}

} // namespace

GetUpBack::GetUpBack(const std::string& actsDir)
    : ApproachReplayMotion(startPosture(), kApproachCycles, actsDir + "GetUpBack.txt", kMaxLines)
{
}

void GetUpBack::onFinish() { std::cout << "*********getupback finish************\n"; }
