/*
 * Chooses a defender's action each cycle from the game state and returns the command string made
 * by skills, tactics or the action mechanism. PlayOn takes one of three branches by the ball's
 * position. Past x = -1 the defender holds its home line. When it is the defender nearest the ball
 * it chases the ball, and otherwise it waits at the defensive wait point. State carried across
 * cycles lives in mPlayOn (started flag, kick latch, kick target) and in OldStragePos, which keeps
 * the kick-in point steady. Each set piece routes both sides' variants through one helper keyed by
 * the side.
 */
#include "Roles/RoleDefender.h"

#include <cmath>
#include <limits>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "WorldModel/Position.h"

namespace {
// x of the line beyond which the defenders hold their home line.
constexpr double kDefensiveLine = -1.0;
// The box in front of the own goal where the ball is fought for.
constexpr double kGoalMouthX = -FieldLength / 2.0 + 2.2;
constexpr double kGoalMouthY = 3.2;
// A waiting defender standing in here steps out first.
constexpr double kGoalAreaX = -FieldLength / 2.0 + 2.1;
constexpr double kGoalAreaY = 3.1;
// A home point this near counts as reached.
constexpr double kHomeReached = 0.3;
// A waiting point this near counts as reached.
constexpr double kWaitReached = 0.2;
// A new kick-in point nearer than this to the old one keeps the old one.
constexpr double kKickInPointMoves = 0.3;
// Global confidence of the nearest opponent that allows a clearing kick.
constexpr double kOppTrusted = 9.9;
// Side-step speed in front of the goal, and the backward step speed.
constexpr double kStepSpeed = 0.8;
constexpr double kBackStepSpeed = 0.6;
} // namespace

// An unseen object reports a negative distance. Turning it into infinity makes every "nearer than"
// test fail for it and every "at least" test pass.
double RoleDefender::seenDistance(Object o) const
{
    const double d = WM->getObjectVision(o).distance;
    return d < 0.0 ? std::numeric_limits<double>::infinity() : d;
}

std::string RoleDefender::BeforeKickOff()
{
    BeforeKickOffState& s = mBeforeKickOff;
    const int cycle = WM->getCurrentCycle();
    if (!s.started)
    {
        s.started = true;
        s.LastCyc = cycle;
    }
    // After a gap of more than ten cycles the stored cycle jumps to the current one: stored 100,
    // now 115 gives 115, while now 105 keeps 100.
    if (cycle - s.LastCyc > 10) s.LastCyc = cycle;
    return wait();
}

std::string RoleDefender::KickOff_Left()
{
    return SKS->keepDir();
}

std::string RoleDefender::KickOff_Right()
{
    return SKS->keepDir();
}

std::string RoleDefender::PlayOn()
{
    PlayOnState& s = mPlayOn;
    if (!s.started)
    {
        s.started = true;
        // The nearest opponent and its position are captured only once, on the first PlayOn call.
        s.oldObjClosedToMe = first(TAC->oppAllDistToMe);
        s.oldObjClosedPos = globalPos(s.oldObjClosedToMe);
    }
    // This is the distance from the ball to the opponent nearest it. chaseBall uses it to decide
    // what to do near the goal mouth.
    const float oppDistCloseToBall = static_cast<float>(planarDist(BallPos, globalPos(first(TAC->oppAllDistToBall))));
    // With the ball beyond x = -1, the defender holds its line whether or not it is nearest the
    // ball.
    if (BallPos.x() > kDefensiveLine) return holdHomeLine();
    if (TAC->isMeMostCloseToBallForDefender()) return chaseBall(oppDistCloseToBall);
    return waitForTeammate();
}

std::string RoleDefender::holdHomeLine()
{
    StragePos = TAC->getDefensiveHomePos(getMyRoleType(), BallPos);
    const Object mate = first(TAC->ourAllDistToMe);
    // A teammate seen within 1 m takes precedence, so the defender avoids it on the way to the
    // home point.
    if (seenDistance(mate) < 1.0) return TAC->avoidObstacle(MyPos, StragePos, mate);
    // Once home, it turns to the ball if the ball is more than 10 degrees off its body axis, and
    // otherwise stands.
    if (planarDist(MyPos, StragePos) <= kHomeReached)
    {
        if (std::fabs(WM->getBodyRelAngle(BallPos)) > 10.0) return TAC->keepDirToTarget(BallPos);
        return wait();
    }
    return SKS->walkTo(StragePos);
}

void RoleDefender::updateKickLatch()
{
    const Object opp = first(TAC->oppAllDistToMe);
    bool& latched = mPlayOn.GoalKickFlag;
    // The latch drops with an opponent inside 0.8 m or the ball beyond 1 m. It sets only with the
    // ball inside 0.8 m, no opponent within 2.5 m and that opponent trusted. With the ball between
    // 0.8 and 1.0 m the previous value is kept.
    if (seenDistance(opp) < 0.8 || WM->getBallDist() > 1.0) latched = false;
    if (!latched && WM->getBallDist() < 0.8 && seenDistance(opp) >= 2.5 && WM->getGlobalConfidence(opp) >= kOppTrusted)
        latched = true;
}

std::string RoleDefender::chaseBall(float oppDistCloseToBall)
{
    const salt::Vector3f& b = BallPos;
    const salt::Vector3f& m = MyPos;
    updateKickLatch();
    // While latched, the defender kicks every cycle until updateKickLatch clears the latch.
    if (mPlayOn.GoalKickFlag) return SKS->kickBall(mPlayOn.goal);
    // The ball lies more than 0.2 m further up the field than the defender and within 8 m of the
    // axis.
    if (b.x() - 0.2 > m.x() && std::fabs(b.y()) < 8.0) return SKS->walkToBall();
    // This is tried before the opponent-near test, so a ball in the central box is always cleared
    // first.
    if (b.x() < kGoalMouthX && std::fabs(b.y()) < kGoalMouthY) return clearGoalMouth();
    if (b.x() < kGoalMouthX && oppDistCloseToBall < 0.8) return SKS->walkToBall();
    // If the nearest opponent is more than 1.5 m away the defender dribbles toward mPlayOn.goal;
    // otherwise it walks to the ball.
    if (planarDist(globalPos(first(TAC->oppAllDistToMe)), m) > 1.5) return SKS->fastDribbleToPoint(mPlayOn.goal);
    return SKS->walkToBall();
}

// The ball in front of the own goal: get behind it, then push it out.
std::string RoleDefender::clearGoalMouth()
{
    // Until the ball is no more than 0.15 m further up the field than the defender, it walks to
    // the ball first.
    if (BallPos.x() > MyPos.x() + 0.15) return SKS->walkToBall();
    const salt::Vector3f r = WM->getBodyRelPos(BALL);
    // A ball within 0.25 m on the body's left side (positive y) steps right, and one within 0.25 m
    // on the right steps left. A ball at exactly y = 0 falls to the forward or backward step
    // below.
    if (r.y() > 0.0f && r.y() < 0.25f) return SKS->walkOmniRight(kStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
    if (r.y() > -0.25f && r.y() < 0.0f) return SKS->walkOmniLeft(kStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
    // From 0.25 m to 1 m sideways, the defender steps forward or back toward the ball's x. Beyond
    // 1 m it dribbles.
    if (std::fabs(r.y()) < 1.0f)
    {
        if (r.x() > 0.0f) return SKS->walkOmniForward(kStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
        return SKS->walkOmniBackward(kBackStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    return SKS->fastDribbleToPoint(mPlayOn.goal);
}

std::string RoleDefender::waitForTeammate()
{
    const salt::Vector3f& b = BallPos;
    const salt::Vector3f& m = MyPos;
    const salt::Vector3f stgPos = TAC->getDefensiveWaitPos(OBJECT_MAX);
    // With the ball in the goal-mouth box and the defender inside the slightly smaller goal-area
    // box, it first walks to a point 1.5 m further in x.
    if (b.x() < kGoalMouthX && std::fabs(b.y()) < kGoalMouthY && m.x() < kGoalAreaX && std::fabs(m.y()) < kGoalAreaY)
        return SKS->walkTo(m + groundPoint(1.5f, 0.0f));
    const Object mate = first(TAC->ourAllDistToMe);
    if (planarDist(m, globalPos(mate)) < 1.0) return TAC->avoidObstacle(m, stgPos, mate);
    if (planarDist(m, stgPos) < kWaitReached)
    {
        // At the wait point it turns to the ball only when the ball is more than 30 degrees off
        // its body axis.
        if (std::fabs(WM->getBodyRelAngle(BALL)) > 30.0) return SKS->turnToObject(BALL, 10);
        return wait();
    }
    return SKS->walkTo(stgPos);
}

std::string RoleDefender::KickIn_Left()
{
    return kickIn(TEAM_LEFT, WM->getBallPos(), -2.5f);
}

std::string RoleDefender::KickIn_Right()
{
    return kickIn(TEAM_RIGHT, BallPos, -2.0f);
}

std::string RoleDefender::kickIn(TeamSide side, const salt::Vector3f& b, float behindBall)
{
    if (ours(side))
    {
        // Our kick-in: the player nearest the ball side-kicks if the ball is behind x = -1. The
        // first in the defensive ordering waits while swinging its head about the ball. Others
        // walk to the strategy position of the teammate nearest the ball.
        if (b.x() < kDefensiveLine && isFirst(TAC->ourAllDistToBall)) return SKS->SideKick();
        if (isFirst(TAC->ourDefensiveEquivalentDistToBall))
            return ACS->doAction(WAIT, HEAD_SWING_AROUND_OBJECT, BALL);
        return SKS->walkTo(TAC->getDefensiveStrategyPos(first(TAC->ourAllDistToBall)));
    }
    // The other side's kick-in beyond x = 1 is played as open play.
    if (b.x() > 1.0) return PlayOn();
    const std::vector<Object>& defenders = TAC->ourDefensiveEquivalentDistToBall;
    // The first defender stands behindBall metres along x from the ball (-2.5 on the left, -2.0 on
    // the right). The others take the first defender's strategy position.
    StragePos = isFirst(defenders) ? b + groundPoint(behindBall, 0.0f) : TAC->getDefensiveStrategyPos(first(defenders));
    // The stored point moves only for a change of more than 0.3 m. Old (-5, 2) with new (-5, 2.2)
    // keeps the old point, so small jitter in the estimate does not redirect the walk.
    if (planarDist(StragePos, OldStragePos) > kKickInPointMoves)
        OldStragePos = StragePos;
    else
        StragePos = OldStragePos;
    return SKS->walkTo(StragePos);
}

std::string RoleDefender::Corner_Kick_Left()
{
    return cornerKick(TEAM_LEFT);
}

std::string RoleDefender::Corner_Kick_Right()
{
    return cornerKick(TEAM_RIGHT);
}

std::string RoleDefender::cornerKick(TeamSide side)
{
    // At our corner kick the defender walks home; at theirs it plays as in open play.
    if (ours(side)) return SKS->walkTo(POS->getHomePos());
    return PlayOn();
}

std::string RoleDefender::Goal_Kick_Left()
{
    return goalKick(TEAM_LEFT);
}

std::string RoleDefender::Goal_Kick_Right()
{
    return goalKick(TEAM_RIGHT);
}

std::string RoleDefender::goalKick(TeamSide side)
{
    // At our goal kick it waits. At theirs it walks to the home position computed from the ball.
    if (ours(side)) return wait();
    return SKS->walkTo(TAC->getDefensiveHomePos(getMyRoleType(), WM->getBallPos()));
}

// Never reached from execute.
std::string RoleDefender::Free_Kick_Left() { return std::string(); }
std::string RoleDefender::Free_Kick_Right() { return std::string(); }
std::string RoleDefender::Goal_Left() { return std::string(); }
std::string RoleDefender::Goal_Right() { return std::string(); }
std::string RoleDefender::Offside_Left() { return std::string(); }
std::string RoleDefender::Offside_Right() { return std::string(); }
std::string RoleDefender::Game_Over() { return std::string(); }
