/*
 * Chooses a forward's action for each game state. playOnWithShotWindow works from its own copies
 * of the forward's and the ball's positions in mPlayOn, and refreshes them only when world-model
 * confidence is high. It attacks when the ball copy lies at or past x = -1 and defends otherwise.
 * attack latches a kick once a shot window opens and keeps kicking until an opponent closes in or
 * the ball leaves. Each kick-in side keeps its own KickInState, holding a ball copy and a steadied
 * waiting point.
 */
#include "Roles/RoleForward.h"

#include <cmath>

#include "Math/MyMath.h"

namespace {
// x of the line between attack and defence.
constexpr double kDefensiveLine = -1.0;
// PlayOn's own thresholds (single precision).
constexpr double kPlayOnMyPosTrusted = static_cast<double>(9.96f);
constexpr double kPlayOnBallTrusted = static_cast<double>(9.9f);
// A kick-in's ball copy above this confidence (single precision).
constexpr double kKickInBallTrusted = static_cast<double>(9.6f);
// A new waiting point further than this from the one walked to replaces it.
constexpr double kWaitPointMoves = static_cast<double>(0.3f);
// The other side's kick-off: a kick-off point this near counts as reached.
constexpr double kKickOffPointReached = static_cast<double>(0.2f);
// A kick-in closer to the touch line than this is side-kicked.
constexpr double kSideKickLine = 8.0;
} // namespace

// The first call seeds both copies unconditionally. Later calls refresh each copy only above its
// confidence threshold, so a low-confidence cycle reuses the last trusted value. The result is the
// planar distance between the two copies.
float RoleForward::refreshPlayOn()
{
    PlayOnState& s = mPlayOn;
    if (!s.started)
    {
        s.started = true;
        s.MyPos = WM->getMyPos();
        s.BallPos = WM->getBallPos();
    }
    if (WM->getGlobalConfidence() >= kPlayOnMyPosTrusted) s.MyPos = WM->getMyPos();
    if (WM->getGlobalConfidence(BALL) >= kPlayOnBallTrusted) s.BallPos = WM->getBallPos();
    return static_cast<float>(planarDist(s.MyPos, s.BallPos));
}

std::string RoleForward::playOnWithShotWindow(double maxShotX)
{
    PlayOnState& s = mPlayOn;
    const float MyDisToBall = refreshPlayOn();
    // Opponent distances are measured from the stored copies, not the live estimates.
    const float OppDisToMe = static_cast<float>(planarDist(s.MyPos, globalPos(first(TAC->oppAllDistToMe))));
    const float OppDisToBall = static_cast<float>(planarDist(s.BallPos, globalPos(first(TAC->oppAllDistToBall))));
    if (s.BallPos.x() >= kDefensiveLine) return attack(maxShotX, MyDisToBall, OppDisToMe, OppDisToBall);
    return defend(MyDisToBall);
}

std::string RoleForward::attack(double maxShotX, float MyDisToBall, float OppDisToMe, float OppDisToBall)
{
    PlayOnState& s = mPlayOn;
    const salt::Vector3f& b = s.BallPos;
    // Only the forward nearest the ball plays it; the others move without it.
    if (!TAC->isMeMostCloseToBall()) return TAC->movingWithoutBall();
    // The kick latch drops with an opponent within 0.8 m or the ball more than 1 m away.
    if (OppDisToMe < 0.8 || WM->getBallDist() > 1.0) s.GoalKickFlag = false;

    const double myX = WM->getMyPos().x();
    // The shot window needs all of these: ball within 5 m of the axis, forward between x = 9 and
    // maxShotX, point (13, 0) within 80 degrees of the body, nearest opponent beyond 1.5 m, and
    // ball within 1 m.
    const bool shotOpen = std::fabs(b.y()) < 5.0 && myX > 9.0 && myX < maxShotX &&
                          std::fabs(WM->getBodyRelAngle(groundPoint(13.0f, 0.0f))) < 80.0 && OppDisToMe > 1.5 &&
                          MyDisToBall < 1.0;
    // Once the window has opened, the latch keeps kicking in later cycles after the window closes,
    // until the drop condition above clears it.
    if (s.GoalKickFlag || shotOpen)
    {
        s.GoalKickFlag = true;
        return SKS->kickBall(s.Goal);
    }
    if (std::fabs(b.y()) > 0.9 && b.x() > 13.0) return SKS->fastDribbleToPoint(s.Goal);
    // Within 6.5 m of the axis, the forward walks to the ball if any of these holds: it is out of
    // reach, an opponent is nearer the ball or within 0.5 m of it, or the ball lies just ahead
    // before x = 11 and within 45 degrees. Otherwise it dribbles.
    const bool ballAhead = b.x() < 11.0 && b.x() > s.MyPos.x() + 0.1 && std::fabs(WM->getBodyRelAngle(BALL)) < 45.0;
    if (std::fabs(b.y()) < 6.5 &&
        (MyDisToBall > 1.0 || OppDisToBall < MyDisToBall || OppDisToBall < 0.5 || ballAhead))
        return SKS->walkToBall();
    return SKS->fastDribbleToPoint(s.Goal);
}

std::string RoleForward::defend(float MyDisToBall)
{
    PlayOnState& s = mPlayOn;
    const salt::Vector3f& b = s.BallPos;
    // Only the rearmost forward defends; the others walk to the forward waiting point.
    if (!TAC->isLastOfTheForward()) return SKS->walkTo(TAC->getForwardWaitPos());
    if (!isFirst(TAC->ourAllDistToBall))
    {
        // With no opponent placed recently there is nobody to harry: go for the ball.
        const Object opp = first(TAC->oppAllDistToBall);
        if (opp == OBJECT_MAX) return SKS->walkTo(WM->getBallPos());
        // The forward stands 1.5 m further in x from the opponent nearest the ball, with a 1 m y
        // offset of opposite sign to the ball's y. Opponent at (-5, 2) with the ball at y 3 gives
        // (-3.5, 1).
        s.ToBumpPos = globalPos(opp) + groundPoint(1.5f, b.y() > 0.0f ? -1.0f : 1.0f);
        return SKS->walkTo(s.ToBumpPos);
    }
    // The forward walks to the ball when it is out of reach or further up the field, within |x| 14
    // and |y| 9. Otherwise it dribbles.
    if ((MyDisToBall >= 1.0 || b.x() > s.MyPos.x()) && std::fabs(b.x()) < 14.0 && std::fabs(b.y()) < 9.0)
        return SKS->walkToBall();
    return SKS->fastDribbleToPoint(s.Goal);
}

std::string RoleForward::BeforeKickOff()
{
    return wait();
}

std::string RoleForward::KickOff_Left()
{
    return kickOff(TEAM_LEFT);
}

std::string RoleForward::KickOff_Right()
{
    return kickOff(TEAM_RIGHT);
}

std::string RoleForward::kickOff(TeamSide side)
{
    if (ours(side))
    {
        // Forwards not nearest the ball face it. The nearest walks until within 1.5 m, then kicks
        // off toward (15, -FieldWidth/4).
        if (!isFirst(TAC->ourAllDistToBall)) return TAC->keepDirToTarget(WM->getBallPos());
        if (WM->getBallDist() > 1.5) return SKS->walkToBall();
        return SKS->KickOff(groundPoint(15.0f, static_cast<float>(-FieldWidth / 4.0)));
    }
    const salt::Vector3f p = TAC->getForwardKickOffOtherPos();
    // At the other side's kick-off, the forward walks to its point until within 0.2 m.
    if (planarDist(p, MyPos) >= kKickOffPointReached) return SKS->walkTo(p);
    return wait();
}

std::string RoleForward::KickIn_Left()
{
    return kickIn(TEAM_LEFT, mKickInLeft);
}

std::string RoleForward::KickIn_Right()
{
    return kickIn(TEAM_RIGHT, mKickInRight);
}

std::string RoleForward::kickIn(TeamSide side, KickInState& s)
{
    if (!s.started)
    {
        s.started = true;
        s.BallPos = WM->getBallPos();
        s.stragePos = WM->getMyPos();
        s.oldStragePos = s.stragePos;
    }
    // The first call seeds the ball copy and both waiting points from the world model. After that
    // the ball copy refreshes only above 9.6 confidence.
    if (WM->getGlobalConfidence(BALL) > kKickInBallTrusted) s.BallPos = WM->getBallPos();
    if (!ours(side))
    {
        if (s.BallPos.x() < kDefensiveLine)
        {
            s.stragePos = TAC->GetWaitStrategyPos();
            // The walked point follows the new one only when they differ by more than 0.3 m.
            if (planarDist(s.stragePos, s.oldStragePos) > kWaitPointMoves) s.oldStragePos = s.stragePos;
            return SKS->walkTo(s.oldStragePos);
        }
        // The forward nearest the ball stands 2.5 m back along x from the ball copy.
        if (TAC->isMeMostCloseToBall()) return SKS->walkTo(s.BallPos + groundPoint(-2.5f, 0.0f));
        return SKS->walkTo(TAC->getForwardStrategyPos());
    }
    // Our kick-in uses the live ball position, not the copy. The nearest player side-kicks beyond
    // 8 m from the axis and kicks inside it.
    const double y = std::fabs(WM->getBallPos().y());
    if (isFirst(TAC->ourAllDistToBall))
    {
        if (y > kSideKickLine) return SKS->SideKick();
        if (y < kSideKickLine) return SKS->kickBall();
    }
    return TAC->keepDirToTarget(WM->getBallPos());
}

std::string RoleForward::Corner_Kick_Left()
{
    return cornerKick(TEAM_LEFT);
}

std::string RoleForward::Corner_Kick_Right()
{
    return cornerKick(TEAM_RIGHT);
}

std::string RoleForward::cornerKick(TeamSide side)
{
    // At their corner kick the forward waits at the strategy point. At ours the nearest side-kicks
    // toward (7.5, 0) and the others face the ball.
    if (!ours(side)) return SKS->walkTo(TAC->GetWaitStrategyPos());
    if (isFirst(TAC->ourAllDistToBall)) return SKS->SideKick(groundPoint(7.5f, 0.0f));
    return TAC->keepDirToTarget(WM->getBallPos());
}

std::string RoleForward::Goal_Kick_Left()
{
    return goalKick(TEAM_LEFT);
}

std::string RoleForward::Goal_Kick_Right()
{
    return goalKick(TEAM_RIGHT);
}

std::string RoleForward::goalKick(TeamSide side)
{
    // At their goal kick, only a forward beyond x = 9 goes for the ball.
    if (!ours(side) && WM->getMyPos().x() > 9.0) return SKS->walkToBall();
    return wait();
}

// Never reached from execute.
std::string RoleForward::Free_Kick_Left() { return std::string(); }
std::string RoleForward::Free_Kick_Right() { return std::string(); }
std::string RoleForward::Goal_Left() { return std::string(); }
std::string RoleForward::Goal_Right() { return std::string(); }
std::string RoleForward::Offside_Left() { return std::string(); }
std::string RoleForward::Offside_Right() { return std::string(); }
std::string RoleForward::Game_Over() { return std::string(); }
