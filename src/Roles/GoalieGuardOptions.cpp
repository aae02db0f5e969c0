#include "Roles/GoalieGuardOptions.h"

GoalieGuardOptions GoalieGuardOptions::match()
{
    return GoalieGuardOptions();
}

GoalieGuardOptions GoalieGuardOptions::matchFreeKick()
{
    GoalieGuardOptions f;
    f.chaseBallAhead = true;
    f.clear = GoalieClear::PASS_FORWARD;
    f.noCase = GoalieNoCase::WAIT;
    f.pressNearestOpponent = true;
    return f;
}

GoalieGuardOptions GoalieGuardOptions::shootoutFreeKick()
{
    GoalieGuardOptions f = matchFreeKick();
    f.debugLines = true;
    return f;
}

namespace {
// What both shoot-out goalies share: goalie 1 always blocks, in a small box
// in front of its goal line, dives only close to it, and keeps home half a
// metre in front of the goal centre.
GoalieGuardOptions shootoutGoalie()
{
    GoalieGuardOptions f;
    f.diveBallX = std::numeric_limits<double>::infinity();
    f.diveMyMaxX = -FieldLength / 2 + 2.0;
    f.diveMyAbsY = static_cast<double>(3.0f);
    f.diveBehindBearing = 165.0;
    f.noDivePeriodBlocks = false;

    f.outOfPlaceX = -FieldLength / 2 + 1.7;
    f.outOfPlaceAbsY = 2.7;
    f.fixedBlocker = TEAMMATE_1;

    f.blockBallX = -FieldLength / 2 + 2.0;
    f.blockBallAbsY = static_cast<double>(3.0f);

    f.dribbleBallBehind = false;
    f.clearMinX = -FieldLength / 2 + 1.0;
    f.clearMaxX = 2.0;
    f.clearSideMinAbsY = 1.5;
    f.clearSideMaxAbsY = static_cast<double>(3.0f);
    f.clearFreeDist = 1.5;

    f.homePoint = salt::Vector3f(-FieldLength / 2 + 0.5, 0.0f, 0.0f);
    f.homeBehindGoal = 3.0;
    f.homeAbsY = static_cast<double>(3.0f);
    return f;
}
} // namespace

GoalieGuardOptions GoalieGuardOptions::penalty()
{
    GoalieGuardOptions f = shootoutGoalie();
    f.giveUpNearestX = f.giveUpX = -FieldLength / 2 + static_cast<double>(1.8f);
    f.giveUpNearestAbsY = f.giveUpAbsY = static_cast<double>(2.8f);
    f.goalLineAbsY = static_cast<double>(1.6f);
    f.clear = GoalieClear::SIDE_KICK_AT_GOAL;
    f.noCase = GoalieNoCase::GO_ON;
    f.debugLines = true;
    return f;
}

GoalieGuardOptions GoalieGuardOptions::keeper()
{
    GoalieGuardOptions f = shootoutGoalie();
    f.giveUpNearestX = f.giveUpX = -FieldLength / 2 + static_cast<double>(1.95f);
    f.giveUpNearestAbsY = f.giveUpAbsY = static_cast<double>(2.95f);
    // About the spread of the y at which a ball held beside the goal is seen.
    f.giveUpHoldAbsY = 0.1;
    f.goalLineBehind = 0.0;
    f.clear = GoalieClear::KICK_AT_GOAL;
    f.noCase = GoalieNoCase::STEP_BETWEEN;
    // About half a torso's width inside the area.
    f.areaMargin = 0.2;
    return f;
}
