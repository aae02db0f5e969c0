// Ball-chaser tests, side steps around players and the forwards' movement
// without the ball.
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "Skills/Skills.h"
#include "Tactic/Tactic.h"
#include "WorldModel/WorldModel.h"

namespace {
// The ball counts as in front of me below this absolute bearing (degrees).
constexpr double kBallAheadAngle = 130.0;
// Dribble area behind the ball: depth, half-width at the ball, widening.
constexpr double kDribbleDepth = 3.5;
constexpr double kDribbleHalfWidth = 1.0;
constexpr double kDribbleWidening = 1.5;
// Compared in double, so the bar is 9.9 rounded to float, which lies just below 9.9: a local
// confidence of exactly 9.9 still counts as seen.
constexpr double kObstacleSeen = static_cast<double>(9.9f);
// Largest gap in cycles between two sideStepAround calls that keeps the remembered side; a gap of
// 3 or more clears it.
constexpr int kAvoidMemoryCycles = 2;
// Speed handed to walkOmniRight and walkOmniLeft for every side step.
constexpr double kSideStepSpeed = 0.5;
// Bearing of the target, degrees, beyond which keepDirToTarget turns on the
// spot toward it.
constexpr double kTargetBearingSlack = 20.0;
// Leave and enter distances of the avoidance around the nearest teammate.
constexpr double avoidOutFlag = 0.7;
constexpr double avoidInFlag = 1.0;
// How far to the left of the opponent goal I turn toward it.
constexpr double kFaceGoalAngle = 30.0;
} // namespace

// A reference into the world model's vision record of o, so it follows later updates of that
// record.
const salt::Vector3f& Tactic::posOf(Object o) const
{
    return WM->objectVision(o).globalPos;
}

// Trapezoid behind the ball; x must be non-zero. With x 3.5, y 1, z 1.5 and the ball at (0, 0), a
// player at (-2, 1.5) gives upper 1 + 1.5 / 3.5 * 2 = 1.86 and lower -1.86, so it is inside.
bool Tactic::isInDribbleBallArea(double x, double y, double z, Object o)
{
    const salt::Vector3f b = WM->getBallPos();
    const salt::Vector3f& p = posOf(o);
    const double behind = p.x() - b.x();
    const double upper = b.y() + y - z / x * behind;
    const double lower = b.y() - y + z / x * behind;
    return p.x() > b.x() - x && p.x() < b.x() && p.y() < upper && p.y() > lower;
}

// First in `nearest` with the ball ahead; else the first standing member
// behind the ball in its dribble area; else first in `nearest`.
bool Tactic::isChaser(const std::vector<Object>& nearest, std::vector<Object>& members)
{
    const Object me = WM->getMyObject();
    const bool meNearest = !nearest.empty() && nearest.front() == me;
    // The nearest player wins at once only with the ball less than 130 degrees off its body axis.
    if (meNearest && std::fabs(WM->getBodyRelAngle(BALL)) < kBallAheadAngle) return true;
    const double ballX = WM->getBallPos().x();
    // By reference: each fallen member is overwritten in the caller's list, and later calls in the
    // cycle see OBJECT_MAX there.
    for (Object& o : members)
    {
        if (WM->getIsObjectFallDown(o))
        {
            o = OBJECT_MAX;
            continue;
        }
        // The first standing member in list order that is inside the dribble area settles the
        // result, even against a nearer me.
        if (posOf(o).x() < ballX && isInDribbleBallArea(kDribbleDepth, kDribbleHalfWidth, kDribbleWidening, o))
            return o == me;
    }
    // Nobody in a dribble area: nearest wins whatever its bearing to the ball.
    return !nearest.empty() && nearest.front() == me;
}

bool Tactic::isMeMostCloseToBall()
{
    // Nearness is judged over all teammates, the dribble-area order over the forwards' equivalent
    // list, which loses its fallen entries.
    return isChaser(ourAllDistToBall, ourForwardEquivalentDistToBall);
}

bool Tactic::isMeMostCloseToBallForDefender()
{
    std::vector<Object>& list = ourDefensiveEquivalentDistToBall;
    if (isChaser(list, list)) return true;
    if (list.size() < 2 || list[1] != WM->getMyObject()) return false;
    const double ballX = WM->getBallPos().x();
    return ballX > WM->getMyPos().x() && posOf(list[0]).x() > ballX;
}

bool Tactic::isLastOfTheForward()
{
    return !ourForwardEquivalentDistToBall.empty() && ourForwardEquivalentDistToBall.front() == WM->getMyObject();
}

bool Tactic::isInWalk_OMINI_Zone()
{
    const salt::Vector3f b = WM->getBallPos();
    // Triangle at the opponent end: at x 12 the ball may be up to 4.5 from the centre line, at x
    // 15 only on it, and beyond 15 nowhere.
    return b.x() >= 12.0f && b.y() <= 22.5 - 1.5 * b.x() && b.y() >= 1.5 * b.x() - 22.5;
}

bool Tactic::InGoalieDefensiveArea(Object obj)
{
    const salt::Vector3f& p = posOf(obj);
    // Within 2 m of our goal line and 2 m of the centre line.
    return p.x() < -FieldLength / 2 + 2.0 && std::fabs(p.y()) < 2.0;
}

// The first argument is not read.
std::string Tactic::avoidObstacle(salt::Vector3f, salt::Vector3f targetPos, Object obj)
{
    const std::string step = sideStepAround(obj);
    if (!step.empty()) return step;
    return SKS->walkTo(targetPos);
}

std::string Tactic::avoidObstacleOrWait(Object obj)
{
    const std::string step = sideStepAround(obj);
    if (!step.empty()) return step;
    return ACS->doAction(WAIT, HEAD_FOCUS_ON_OBJECT, BALL);
}

std::string Tactic::sideStepAround(Object obj)
{
    const int cycle = WM->getCurrentCycle();
    // The first call seeds the cycle so that the gap test below starts from zero.
    if (!mAvoid.started)
    {
        mAvoid.started = true;
        mAvoid.oldCycle = cycle;
    }
    // The cycle is stored before the early return below, so calls without an obstacle keep the
    // remembered side alive.
    if (std::abs(mAvoid.oldCycle - cycle) > kAvoidMemoryCycles) mAvoid.left = mAvoid.right = false;
    mAvoid.oldCycle = cycle;
    if (obj == OBJECT_MAX || WM->getLocalConfidence(obj) < kObstacleSeen) return std::string();

    const double angleMyToObj = WM->getBodyRelAngle(obj);
    std::cout << "angle--->" << angleMyToObj << '\n';
    // Positive bearings are to my left, so an obstacle on the left sends me right. A remembered
    // right wins over the fresh bearing and over a remembered left; an obstacle dead ahead or
    // behind gets no step unless a side is remembered.
    if ((angleMyToObj > 0 && angleMyToObj < 90) || mAvoid.right)
    {
        std::cout << angleMyToObj << "  右拐\n";
        mAvoid.right = true;
        return SKS->walkOmniRight(kSideStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    if ((angleMyToObj > -90 && angleMyToObj < 0) || mAvoid.left)
    {
        std::cout << angleMyToObj << "  左拐\n";
        mAvoid.left = true;
        return SKS->walkOmniLeft(kSideStepSpeed, HEAD_FOCUS_ON_OBJECT, BALL);
    }
    return std::string();
}

std::string Tactic::keepDirToTarget(salt::Vector3f targetPos)
{
    const double a = WM->getBodyRelAngle(targetPos);
    if (a > kTargetBearingSlack) return SKS->walkOmniTurnLeft(HEAD_FOCUS_ON_OBJECT, BALL);
    if (a < -kTargetBearingSlack) return SKS->walkOmniTurnRight(HEAD_FOCUS_ON_OBJECT, BALL);
    return SKS->walkOmniWait(HEAD_FOCUS_ON_OBJECT, BALL);
}

std::string Tactic::movingWithoutBall()
{
    sortOurAllByDistToMe(ourAllDistToMe);
    const salt::Vector3f m = WM->getMyPos();
    const salt::Vector3f b = WM->getBallPos();
    const Object nearestMate = ourAllDistToMe.front();
    MovingState& s = mMoving;
    // The first call aims at my own position and seeds the mate's position.
    if (!s.started)
    {
        s.started = true;
        s.oldStrategyPos = m;
        s.ourPersonClosedToMePos = posOf(nearestMate);
    }

    const salt::Vector3f strategyPos = getForwardStrategyPos();
    // An unseen mate keeps its last position here.
    if (WM->getGlobalConfidence(nearestMate) != 0.0) s.ourPersonClosedToMePos = posOf(nearestMate);
    // A shift of 0.3 m or less keeps the held target, so small jitter of the strategic point does
    // not move me.
    if (planarDist(strategyPos, s.oldStrategyPos) > 0.3) s.oldStrategyPos = strategyPos;

    // Out of the ball's path, to the side I am on.
    const double dy = std::fabs(m.y() - b.y());
    if (dy > 1.5) s.flagTempStrategyPosLeft = s.flagTempStrategyPosRight = false;
    if ((m.x() + 0.5 > b.x() && m.x() - b.x() < 2.0 && dy < 0.7) || s.flagTempStrategyPosLeft ||
        s.flagTempStrategyPosRight)
    {
        const bool left = m.y() > b.y();
        (left ? s.flagTempStrategyPosLeft : s.flagTempStrategyPosRight) = true;
        // With the ball at (3, 1) and me at (4, 1.3) the target becomes (3.5, 3).
        s.oldStrategyPos = salt::Vector3f(b.x() + 0.5f, b.y() + (left ? 2.0f : -2.0f), 0.0f);
    }

    const double toMate = planarDist(m, s.ourPersonClosedToMePos);
    if (toMate > avoidOutFlag) s.avoidFreePlayerFlag = false;
    if ((toMate < avoidInFlag && !isMeMostCloseToBall()) || s.avoidFreePlayerFlag)
    {
        std::cout << "避障-->\n";
        s.avoidFreePlayerFlag = true;
        return avoidObstacle(m, s.oldStrategyPos, nearestMate);
    }

    if (isMeMostCloseToBall())
    {
        const salt::Vector3f& opp = posOf(oppAllDistToBall.empty() ? OBJECT_MAX : oppAllDistToBall.front());
        if (planarDist(opp, m) < 1.0) return SKS->walkTo(opp);
    }

    const double toPoint = planarDist(m, s.oldStrategyPos);
    if (toPoint > 0.7) s.atStrategyPosFlag = false;
    // While latched the target follows my own position, so the distance stays near zero; the latch
    // only drops when the strategic point jumps more than 0.7 m from me.
    if (toPoint < 0.2 || s.atStrategyPosFlag)
    {
        s.atStrategyPosFlag = true;
        s.oldStrategyPos.x() = m.x();
        s.oldStrategyPos.y() = m.y();
        // Signed: only a goal to my left turns me.
        if (WM->getBodyRelAngle(OppGoalCentre) > kFaceGoalAngle) return keepDirToTarget(OppGoalCentre);
        return SKS->walkOmniWait(HEAD_FOCUS_ON_OBJECT, BALL);
    }
    return SKS->walkTo(s.oldStrategyPos);
}
