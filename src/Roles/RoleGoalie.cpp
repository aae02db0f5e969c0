/*
 * Chooses the goalie's action for each game state after execute re-sorts both teams by distance to
 * the ball. Most states just wait while watching the ball. The other side's kick-in runs a small
 * state machine in KickInState. Bookkeeping shifts a ball history and times a dive, and sticky
 * flags then choose between diving, playing the ball out of the goal mouth, walking home, turning,
 * side-stepping and holding a lateral place. Goal kicks keep a GoalKickState whose kicker choice
 * and waiting latch are reset periodically.
 */
#include "Roles/RoleGoalie.h"

#include <cmath>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "Roles/GoalieAvoidance.h"
#include "Skills/Skills.h"
#include "Tactic/Tactic.h"
#include "WorldModel/Position.h"
#include "WorldModel/WorldModel.h"

namespace {
// Kick-in: ball travel over nine cycles that starts a dive, and the cycles
// the dive is then requested after its first.
constexpr double kDiveMinTravel = 0.6;
constexpr double kDiveMaxTravel = 4.0;
constexpr int kDiveCycles = 30;
// Home counts as reached (single precision), at a corner kick and at a goal kick.
constexpr double kKickInHomeReached = static_cast<double>(0.3f);
constexpr double kCornerHomeReached = 0.15;
constexpr double kGoalKickHomeReached = 0.1;
// Lateral latches: in beyond 1.0, out inside 0.6 (the right one single precision).
constexpr double kLateralOut = 1.0;
constexpr double kLeftBack = -0.6;
constexpr double kRightBack = static_cast<double>(0.6f);
// The ball's side beyond this (single precision) moves the lateral place to 0.7.
constexpr double kBallSide = static_cast<double>(1.05f);
constexpr double kSidePlace = 0.7;
constexpr double kBallNear = 6.0;
// Goal kick: the kicker is chosen again after this many cycles.
constexpr int kKickerPeriod = 19;
} // namespace

std::string RoleGoalie::execute(RoleType rt)
{
    roletype = rt;
    // Sorting before dispatch gives every state handler this cycle's orderings.
    TAC->sortOppAllByDistToBall(TAC->oppAllDistToBall);
    TAC->sortOurAllByDistToBall(TAC->ourAllDistToBall);
    return dispatch(*this, WM->getGameState());
}

std::string RoleGoalie::waitForBall()
{
    return ACS->doAction(WAIT, HEAD_FOCUS_ON_OBJECT, BALL);
}

std::string RoleGoalie::KickOff_Left() { return waitForBall(); }
std::string RoleGoalie::KickOff_Right() { return waitForBall(); }
std::string RoleGoalie::BeforeKickOff() { return waitForBall(); }
std::string RoleGoalie::Goal_Left() { return waitForBall(); }
std::string RoleGoalie::Goal_Right() { return waitForBall(); }
std::string RoleGoalie::Offside_Left() { return waitForBall(); }
std::string RoleGoalie::Offside_Right() { return waitForBall(); }
std::string RoleGoalie::Game_Over() { return waitForBall(); }

std::string RoleGoalie::Corner_Kick_Left() { return cornerKick(); }
std::string RoleGoalie::Corner_Kick_Right() { return cornerKick(); }

std::string RoleGoalie::cornerKick()
{
    const salt::Vector3f home = POS->getHomePos();
    if (planarDist(WM->getMyPos(), home) < kCornerHomeReached) return waitForBall();
    return SKS->walkTo(home);
}

std::string RoleGoalie::KickIn_Left() { return kickIn(TEAM_LEFT, static_cast<double>(0.1f), mKickInLeft); }
std::string RoleGoalie::KickIn_Right() { return kickIn(TEAM_RIGHT, static_cast<double>(0.2f), mKickInRight); }

std::string RoleGoalie::kickIn(TeamSide ours, double tolerance, KickInState& s)
{
    // Our kick-in: watch it (an empty answer would leave the joints running).
    if (WM->getTeamSide() == ours) return waitForBall();
    // Bookkeeping runs first, so the history already holds this cycle's ball.
    kickInBookkeeping(s);
    // The travel measured here is between the oldest history entry and the current copy, nine
    // calls apart. A dive needs travel between 0.6 and 4.0 m, the ball inside x = -11, and the
    // goalie not already going to the ball. For example, 1.2 m at x = -12.5 dives and 5 m does
    // not.
    const double travel = planarDist(s.lastSixballPos[0], s.ballPos);
    if (travel > kDiveMinTravel && travel < kDiveMaxTravel && s.ballPos.x() < -11.0 && !s.flagWalkToBall)
        s.flagFallDown = true;
    // The dive is requested every cycle while the flag holds; bookkeeping ends it.
    if (s.flagFallDown) return ACS->doAction(DIVE_LEG_R, HEAD_FOCUS_ON_OBJECT, BALL);

    const salt::Vector3f myPos = WM->getMyPos();
    const salt::Vector3f& b = s.ballPos;
    // A ball deep in the goal mouth latches going to it until the ball passes x = -12. If the
    // goalie is ahead of the ball in x, or was already dribbling, it dribbles to OppGoalCentre
    // until the ball is more than 0.3 m ahead of it.
    if ((b.x() < -13.0 && std::fabs(b.y()) < 3.0) || s.flagWalkToBall)
    {
        s.flagWalkToBall = true;
        if (b.x() > -12.0) s.flagWalkToBall = false;
        if (myPos.x() > b.x() || s.flagFastDribble)
        {
            s.flagFastDribble = true;
            std::string dribble = SKS->fastDribbleToPoint(OppGoalCentre);
            if (b.x() > myPos.x() + 0.3) s.flagFastDribble = false;
            return dribble;
        }
        return SKS->walkToBall();
    }
    return kickInPlace(s, tolerance);
}

void RoleGoalie::kickInBookkeeping(KickInState& s)
{
    if (!s.started)
    {
        s.started = true;
        s.ballPos = WM->getBallPos();
    }
    // The ball copy stays frozen while the goalie lies fallen.
    if (!WM->getIsObjectFallDown(WM->getMyObject())) s.ballPos = WM->getBallPos();
    // A dive period left open by a gap (the agent got up, or the kick-in
    // ended) is over: the dive has run.
    const int cycle = WM->getCurrentCycle();
    if (s.flagFallDown && cycle - s.lastCycle > 1)
    {
        s.flagFallDown = false;
        s.countFallDown = 0;
    }
    s.lastCycle = cycle;
    if (s.flagFallDown)
    {
        // The flag clears on the call after the counter passes kDiveCycles.
        if (s.countFallDown > kDiveCycles)
        {
            s.countFallDown = 0;
            s.flagFallDown = false;
        }
        else
            ++s.countFallDown;
    }
    // The oldest entry drops off and the current ball goes into the last slot.
    for (int i = 0; i < 9; ++i) s.lastSixballPos[i] = s.lastSixballPos[i + 1];
    s.lastSixballPos[9] = s.ballPos;
}

std::string RoleGoalie::kickInPlace(KickInState& s, double tolerance)
{
    const salt::Vector3f myPos = WM->getMyPos();
    const salt::Vector3f home = POS->getHomePos();
    // Beyond x = -13 or |y| 1, the goalie latches walking home until it is within 0.3 m of home.
    if (myPos.x() > -13.0 || std::fabs(myPos.y()) > kLateralOut || s.flagWalkToHomPos)
    {
        s.flagWalkToHomPos = true;
        if (planarDist(myPos, home) < kKickInHomeReached) s.flagWalkToHomPos = false;
        return SKS->walkTo(home);
    }
    const double heading = WM->getMyAngle();
    // A heading over 20 degrees latches turning until it falls under 10.
    if (std::fabs(heading) > 20 || s.flagTurn)
    {
        s.flagTurn = true;
        if (std::fabs(heading) < 10) s.flagTurn = false;
        return SKS->keepDir();
    }
    // Left of y = -1, WALK_LEFT latches until y rises above -0.6. The mirrored case uses
    // WALK_RIGHT.
    if (myPos.y() < -kLateralOut || s.flagWalkLeft)
    {
        s.flagWalkLeft = true;
        if (myPos.y() > kLeftBack) s.flagWalkLeft = false;
        return ACS->doAction(WALK_LEFT, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    if (myPos.y() > kLateralOut || s.flagWalkRight)
    {
        s.flagWalkRight = true;
        if (myPos.y() < kRightBack) s.flagWalkRight = false;
        return ACS->doAction(WALK_RIGHT, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    // The goalie's depth is kept between x = -14.7 and -14.0.
    if (myPos.x() > -14.0) return ACS->doAction(WALK_BACKWARD, HEAD_FOCUS_ON_OBJECT, BALL);
    if (myPos.x() < -14.7) return ACS->doAction(WALK_FORWARD, HEAD_FOCUS_ON_OBJECT, BALL);
    // With the ball within 6 m, the target y is 0, or ±0.7 on the ball's side when ball |y|
    // exceeds 1.05. For example, ball y 2 and goalie y 0.3 with tolerance 0.1 gives a target of
    // 0.7, so the goalie steps with WALK_LEFT.
    if (WM->getBallDist() < kBallNear)
    {
        double t = 0.0;
        if (s.ballPos.y() < -kBallSide) t = -kSidePlace;
        else if (s.ballPos.y() > kBallSide) t = kSidePlace;
        if (std::fabs(myPos.y() - t) < tolerance) return waitForBall();
        if (myPos.y() > t) return ACS->doAction(WALK_RIGHT, HEAD_FOCUS_ON_OBJECT, BALL);
        if (myPos.y() < t) return ACS->doAction(WALK_LEFT, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    // In place, ball far: keep watching it.
    return waitForBall();
}

std::string RoleGoalie::goalKick(TeamSide ours, GoalKickState& s, const std::function<std::string()>& kick)
{
    // Past kKickerPeriod the kicker choice and the waiting latch reset.
    if (s.count > kKickerPeriod)
    {
        s.count = 0;
        s.flagFastKicker = false;
        s.flagwait = false;
    }
    else
        ++s.count;
    // The kicker is whichever of teammates 1 and 2 is nearer the ball, with ties going to
    // TEAMMATE_1. The choice is made before the side check, so it is updated at either side's goal
    // kick.
    if (!s.flagFastKicker)
    {
        const salt::Vector3f ball = WM->getBallPos();
        const double d1 = planarDist(WM->objectVision(TEAMMATE_1).globalPos, ball);
        const double d2 = planarDist(WM->objectVision(TEAMMATE_2).globalPos, ball);
        s.KickBallObject = d1 > d2 ? TEAMMATE_2 : TEAMMATE_1;
        s.flagFastKicker = true;
    }
    if (WM->getTeamSide() != ours) return PlayOn();
    // The chosen kicker runs the supplied kick callback.
    if (WM->getMyObject() == s.KickBallObject) return kick();

    const salt::Vector3f myPos = WM->getMyPos();
    const double toKicker = planarDist(myPos, WM->objectVision(s.KickBallObject).globalPos);
    if (keepAvoiding(toKicker, s.avoidFlag)) return TAC->avoidObstacleOrWait(s.KickBallObject);
    const salt::Vector3f home = POS->getHomePos();
    // Once within 0.1 m of home, flagwait keeps the goalie standing until the periodic reset
    // clears it.
    if (s.flagwait || planarDist(myPos, home) < kGoalKickHomeReached)
    {
        s.flagwait = true;
        return waitForBall();
    }
    return SKS->walkTo(home);
}
