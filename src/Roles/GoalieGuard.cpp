/*
 * Runs one open-play cycle of a goalie against its GoalieGuardState. bookkeep first updates the
 * stored ball, the approach flag, the ten-entry ball history and the dive counters, and a View is
 * built from them. play then tries, in order: lying still or getting up, a dive, walking home when
 * out of place, blocking, and going home; the first that yields a command wins. Under blocking one
 * goalie is the blocker, fixed by the options or chosen each cycle by chooseBlocker; it steps
 * around, clears or dribbles the ball, while the other avoids it, presses or waits in front of the
 * goal.
 */
#include "Roles/GoalieGuard.h"

#include <cmath>
#include <iostream>

#include "Actions/ActionSwitchMechanism.h"
#include "Math/MyMath.h"
#include "Roles/GoalieAvoidance.h"
#include "Roles/GoalieLeash.h"
#include "Skills/Skills.h"
#include "Tactic/Tactic.h"
#include "WorldModel/Position.h"
#include "WorldModel/WorldModel.h"

namespace {
// The ball copy is refreshed at this global confidence (single precision).
constexpr double kBallTrusted = static_cast<double>(9.9f);
// Gain or loss toward the goal that sets or clears the approach flag.
constexpr double kApproachBand = 0.25;
// Cycles of the after-dive period and of the no-dive period after it.
constexpr int kAfterDiveCycles = 30;
// The lying flag clears about 31 cycles after a dive, and the no-dive period then runs for about
// 200 more.
constexpr int kNoDiveCycles = 200;
// The other goalie this near the blocker presses the opponent nearest the
// ball (single precision).
constexpr double kNearBlocker = static_cast<double>(1.3f);
// A side ball this near the goalie is due for a clearing pass.
constexpr double kPassReach = 0.5;
// Half-width of the zone in front of the goal where the blocker dribbles out a ball behind it and
// the non-blocker takes a ball lying between it and the blocker.
constexpr double kNearGoalAbsY = static_cast<double>(3.2f);
constexpr double kSideStepSpeed = 0.5;
// Stepping between ball and goal: lateral band of the side steps (single
// precision) and the speed of the steps back or forward.
constexpr float kBetweenBand = 0.2f;
constexpr double kBetweenStepSpeed = 0.3;
// The steps place the keeper at a ball this near; it walks to one farther
// away. A far ball along the goal line lies in the side steps' band, and
// the steps would turn back and forth with each sighting.
constexpr double kStepReach = 1.5;

// Own goal centre; the approach flag compares the ball's planar distances to it.
const salt::Vector3f kGoal(-FieldLength / 2, 0.0f, 0.0f);
// The non-blocker waits here, 0.6 m in front of the own goal centre, and detours toward it around
// the blocker.
const salt::Vector3f kWaitPoint(-FieldLength / 2 + 0.6, 0.0f, 0.0f);

Object firstOf(const std::vector<Object>& list)
{
    return list.empty() ? OBJECT_MAX : list.front();
}

const std::string kLyingStill =
    "(lle1 0.000000)(rle1 0.000000)(lle2 0.000000)(rle2 0.000000)(lle3 0.000000)(rle3 0.000000)"
    "(lle4 0.000000)(rle4 0.000000)(lle5 0.000000)(rle5 0.000000)(lle6 0.000000)(rle6 0.000000)"
    "(lae1 0)(rae1 0)(lae2  0)(rae2  0)(lae3  0)(rae3  0)(lae4 0.000000)(rae4 0.000000)"
    "(he2 0.000000)(he1  0)";
} // namespace

// What a cycle reads once.
struct GoalieGuard::View
{
    salt::Vector3f myPos;
    // The state's stored ball, which keeps its last trusted value, not the world model's latest
    // reading.
    salt::Vector3f ballPos;
    double heading;
    Object me;
    // Made anew each cycle from the options and the world model; the blocker's goal-line and
    // stepping moves, its give-up walk and the walk home go through it.
    GoalieLeash leash;
};

// Every method reads the world and sends commands through these shared singletons.
GoalieGuard::GoalieGuard()
{
    WM = WorldModel::instance();
    ACS = ActionSwitchMechanism::instance();
    SKS = Skills::instance();
    TAC = Tactic::instance();
    POS = Position::instance();
}

const std::string& GoalieGuard::lyingStill()
{
    return kLyingStill;
}

std::string GoalieGuard::play(GoalieGuardState& s, const GoalieGuardOptions& o)
{
    // Bookkeeping comes first, so the View and every check below read this cycle's stored ball,
    // history and counters.
    bookkeep(s, o);
    const View v{WM->getMyPos(), s.ballPos, WM->getMyAngle(), WM->getMyObject(), GoalieLeash::of(o, *WM)};
    // Lying while flagFallDown is set means a dive, so the goalie stays still until the after-dive
    // period ends; any other fall, or one outlasting that period, gets it up.
    if (WM->getIsObjectFallDown(v.me))
    {
        if (s.flagFallDown)
        {
            note(o, "扑球等待");
            return kLyingStill;
        }
        note(o, "我要起身了！！！！！");
        return SKS->getUp(HEAD_FOCUS_ON_OBJECT, BALL);
    }
    // The dive test comes before the out-of-place walk, so a goalie beyond outOfPlaceX but still
    // inside the dive zone dives.
    if (diveDue(s, o, v)) return dive(s, o, v);
    if (v.myPos.x() > o.outOfPlaceX || std::fabs(v.myPos.y()) > o.outOfPlaceAbsY) return goHome(o, v);
    // A goalie that blocked last cycle goes on blocking after the ball leaves the box; block
    // decides when to give up.
    if ((v.ballPos.x() < o.blockBallX && std::fabs(v.ballPos.y()) < o.blockBallAbsY && !s.flagFallDown) ||
        s.flagStemBall)
    {
        // Only GoalieNoCase::GO_ON yields an empty result, which falls through to the going-home
        // test.
        std::optional<std::string> step = block(s, o, v);
        if (step) return *step;
    }
    if (v.ballPos.x() > -FieldLength / 2 - o.homeBehindGoal || std::fabs(v.ballPos.y()) > o.homeAbsY)
        return goHome(o, v);
    // A stored ball far behind the goal line: only a mislocalised one.
    return act(WAIT);
}

void GoalieGuard::bookkeep(GoalieGuardState& s, const GoalieGuardOptions& o) const
{
    if (!s.started)
    {
        s.started = true;
        s.ballPos = s.oldBallPos = WM->getBallPos();
        // The fixed blocker is set once; block sets it again each cycle.
        if (o.fixedBlocker != OBJECT_MAX) s.StemBallObject = o.fixedBlocker;
    }
    // Below this confidence the last trusted copy stands.
    if (WM->getGlobalConfidence(BALL) >= kBallTrusted) s.ballPos = WM->getBallPos();

    // Hysteresis around a reference point: the ball must come 0.25 m nearer the goal to set
    // flagNearToMe or go 0.25 m farther to clear it, and either resets the reference. Example:
    // reference 5.0 m, ball at 4.7 m: 5.0 > 4.95 sets the flag and 4.7 becomes the reference; a
    // later 4.9 m changes nothing.
    if (planarDist(kGoal, s.oldBallPos) > planarDist(kGoal, s.ballPos) + kApproachBand)
    {
        s.flagNearToMe = true;
        note(o, "Near_true");
        s.oldBallPos = s.ballPos;
    }
    if (planarDist(kGoal, s.ballPos) - kApproachBand > planarDist(kGoal, s.oldBallPos))
    {
        note(o, "Near_false");
        s.flagNearToMe = false;
        s.oldBallPos = s.ballPos;
    }

    // After the shift entry 0 holds the ball of nine cycles ago, which diveDue measures travel
    // from.
    for (int i = 0; i < 9; ++i) s.lastSixballPos[i] = s.lastSixballPos[i + 1];
    s.lastSixballPos[9] = s.ballPos;

    // bookkeep runs before dive, so counting starts the cycle after the dive; on the 32nd such
    // cycle the count, 31, passes kAfterDiveCycles, the flag clears and the no-dive period starts.
    if (s.flagFallDown)
    {
        note(o, "treueuue");
        if (s.countFallDown > kAfterDiveCycles)
        {
            s.countFallDown = 0;
            s.flagFallDown = false;
            s.flagJudge = true;
            s.count1 = 0;
        }
        else
            ++s.countFallDown;
    }
    // The period starts in that same call with count1 at 1 and ends when a check sees count1 at
    // 201.
    if (s.flagJudge)
    {
        if (s.count1 > kNoDiveCycles) s.flagJudge = false;
        ++s.count1;
    }
}

bool GoalieGuard::diveDue(const GoalieGuardState& s, const GoalieGuardOptions& o, const View& v) const
{
    // Options without noDivePeriodBlocks ignore the no-dive period.
    if (s.flagJudge && o.noDivePeriodBlocks) return false;
    // Travel is the planar distance from the ball nine cycles ago to now; flagNearToMe adds that
    // the ball has been coming toward the goal.
    const double travel = planarDist(s.lastSixballPos[0], v.ballPos);
    return travel > o.diveMinTravel && travel < o.diveMaxTravel && v.ballPos.x() < o.diveBallX &&
           v.myPos.x() > o.diveMyMinX && std::fabs(v.myPos.y()) < o.diveMyAbsY && v.myPos.x() < o.diveMyMaxX &&
           s.flagNearToMe;
}

std::string GoalieGuard::dive(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v)
{
    s.flagFallDown = true;
    s.flagStemBall = false;
    note(o, "我要扑球-------------");
    // Facing the field within diveHeading, the ball's field y picks the hand; otherwise only a
    // ball bearing beyond diveBehindBearing does. Example: heading 10 degrees, ball y 0.5 > 0.3:
    // left hand. Any other case is the right leg dive.
    const bool facing = std::fabs(v.heading) < o.diveHeading;
    const double bearing = WM->getBodyRelAngle(BALL);
    if ((v.ballPos.y() > o.diveSideY && facing) || bearing > o.diveBehindBearing) return act(DIVE_HAND_L);
    if ((v.ballPos.y() < -o.diveSideY && facing) || bearing < -o.diveBehindBearing) return act(DIVE_HAND_R);
    return act(DIVE_LEG_R);
}

Object GoalieGuard::chooseBlocker(const salt::Vector3f& b) const
{
    const VisionSense& v1 = WM->objectVision(TEAMMATE_1);
    const VisionSense& v2 = WM->objectVision(TEAMMATE_2);
    // A goalie never seen nor heard cannot block.
    const bool known1 = v1.timeLastLocalized != -1000;
    const bool known2 = v2.timeLastLocalized != -1000;
    // Exactly one known goalie blocks; with both or neither known, their places decide.
    if (known1 != known2) return known1 ? TEAMMATE_1 : TEAMMATE_2;

    const salt::Vector3f& g1 = v1.globalPos;
    const salt::Vector3f& g2 = v2.globalPos;
    // A tie goes to goalie 1.
    const Object nearer = planarDist(g2, b) < planarDist(g1, b) ? TEAMMATE_2 : TEAMMATE_1;
    if ((b.x() > g1.x() && b.x() > g2.x()) || (b.x() < g1.x() && b.x() < g2.x())) return nearer;
    // Goalies level in x within 1 m but more than 1.5 m apart: the nearer one.
    if (std::fabs(g1.x() - g2.x()) < 1.0 && planarDist(g1, g2) > 1.5) return nearer;
    // Ball between them in x: the goalie whose x is below the ball's. Example: g1.x -13, g2.x
    // -14.5, ball x -14: (1)(-0.5) < 0 and g1 is ahead, so goalie 2.
    if ((g1.x() - b.x()) * (g2.x() - b.x()) < 0) return g1.x() > b.x() ? TEAMMATE_2 : TEAMMATE_1;
    return TEAMMATE_2;
}

std::optional<std::string> GoalieGuard::block(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v)
{
    note(o, "阻球条件成立");
    // Read before flagStemBall is set, so only a goalie that blocked last cycle gets the extra y
    // margin.
    const double holdY = s.flagStemBall ? o.giveUpHoldAbsY : 0.0;
    s.flagStemBall = true;
    s.StemBallObject = o.fixedBlocker != OBJECT_MAX ? o.fixedBlocker : chooseBlocker(v.ballPos);

    // The side's nearest player to the ball gets the nearest limits.
    const bool nearest = firstOf(TAC->ourAllDistToBall) == s.StemBallObject;
    const double limitX = nearest ? o.giveUpNearestX : o.giveUpX;
    const double limitY = (nearest ? o.giveUpNearestAbsY : o.giveUpAbsY) + holdY;
    if (v.ballPos.x() > limitX || std::fabs(v.ballPos.y()) > limitY)
    {
        // Dropping the flag lets the box test in play decide afresh next cycle.
        s.flagStemBall = false;
        return v.leash.walkTo(o.homePoint ? *o.homePoint : POS->getHomePos());
    }
    if (v.me == s.StemBallObject) return blocker(o, v);
    return nonBlocker(s, o, v);
}

std::optional<std::string> GoalieGuard::blocker(const GoalieGuardOptions& o, const View& v)
{
    if (o.debugLines) std::cout << "我是阻球人-------->" << v.me << '\n';
    const salt::Vector3f& b = v.ballPos;
    // Case order matters: goal-line ball, chase ahead, dribble behind, clearing, then noCase.
    if (b.x() < o.goalLineX && std::fabs(b.y()) < o.goalLineAbsY) return goalLine(o, v);
    if (o.chaseBallAhead && b.x() > v.myPos.x())
    {
        note(o, "球在我前方 ");
        return SKS->walkToBall();
    }
    if (o.dribbleBallBehind && v.myPos.x() > b.x() && b.x() < -FieldLength / 2 + 3.0 &&
        std::fabs(b.y()) < kNearGoalAbsY)
        return dribbleOut();
    // A ball beyond the side limit is not cleared: the kick would be taken
    // from beside it, off the leash.
    if (clearDue(o, v) && v.leash.holdsY(b.y())) return clearBall(o, v);
    // Only CHASE_OR_DRIBBLE leaves the switch for the last line.
    switch (o.noCase)
    {
    case GoalieNoCase::WAIT: return act(WAIT);
    case GoalieNoCase::GO_ON: return std::nullopt;
    case GoalieNoCase::STEP_BETWEEN: return stepBetween(v);
    case GoalieNoCase::CHASE_OR_DRIBBLE: break;
    }
    return b.x() > v.myPos.x() ? SKS->walkToBall() : dribbleOut();
}

std::string GoalieGuard::goalLine(const GoalieGuardOptions& o, const View& v)
{
    const salt::Vector3f r = WM->getBodyRelPos(BALL);
    // A ball within 0.25 m of the body's forward axis and more than goalLineBehind behind the
    // goalie in x is stepped around toward its side rather than walked into.
    if (r.y() > -0.25 && r.y() < 0.25 && v.ballPos.x() < v.myPos.x() - o.goalLineBehind)
        return sideStepToward(v, r.y());
    if (v.ballPos.x() > v.myPos.x()) return v.leash.walkToBall(v.ballPos);
    note(o, "我fast");
    return dribbleOut();
}

std::string GoalieGuard::stepBetween(const View& v)
{
    if (v.ballPos.x() > v.myPos.x() || planarDist(v.ballPos, v.myPos) > kStepReach)
        return v.leash.walkToBall(v.ballPos);
    const float y = WM->getBodyRelPos(BALL).y();
    // A body-relative y of exactly 0, or one outside the band, leads to the step toward the goal
    // line.
    if (y != 0 && std::fabs(y) < kBetweenBand) return sideStepToward(v, y);
    return stepTowardGoalLine(v);
}

std::string GoalieGuard::sideStepToward(const View& v, double relY)
{
    // A relY of exactly 0 steps left.
    if (relY < 0) return v.leash.step(v.heading, &Skills::walkOmniRight, kSideStepSpeed, -90.0);
    return v.leash.step(v.heading, &Skills::walkOmniLeft, kSideStepSpeed, 90.0);
}

std::string GoalieGuard::stepTowardGoalLine(const View& v)
{
    if (std::fabs(v.heading) < 90) return v.leash.step(v.heading, &Skills::walkOmniBackward, kBetweenStepSpeed, 180.0);
    return v.leash.step(v.heading, &Skills::walkOmniForward, kBetweenStepSpeed, 0.0);
}

bool GoalieGuard::clearDue(const GoalieGuardOptions& o, const View& v) const
{
    const salt::Vector3f& b = v.ballPos;
    // A ball in the front x range is due whatever its y.
    if (b.x() > o.clearMinX && b.x() < o.clearMaxX) return true;
    const double absY = std::fabs(b.y());
    if (!(absY > o.clearSideMinAbsY && absY < o.clearSideMaxAbsY)) return false;
    switch (o.clear)
    {
    // PASS_FORWARD asks for nearness to the goalie; SIDE_KICK_AT_GOAL measures from our nearest
    // player, the other modes from the nearest opponent.
    case GoalieClear::PASS_FORWARD: return planarDist(b, v.myPos) < kPassReach;
    case GoalieClear::SIDE_KICK_AT_GOAL: return planarDist(b, posOf(firstOf(TAC->ourAllDistToBall))) > o.clearFreeDist;
    case GoalieClear::AWAY_FROM_OPPONENT:
    case GoalieClear::KICK_AT_GOAL: break;
    }
    return planarDist(b, posOf(firstOf(TAC->oppAllDistToBall))) > o.clearFreeDist;
}

std::string GoalieGuard::clearBall(const GoalieGuardOptions& o, const View& v)
{
    switch (o.clear)
    {
    case GoalieClear::PASS_FORWARD: return SKS->kickBall(passTarget());
    case GoalieClear::SIDE_KICK_AT_GOAL: return SKS->SideKick(OppGoalCentre);
    case GoalieClear::KICK_AT_GOAL: return SKS->kickBall(OppGoalCentre);
    case GoalieClear::AWAY_FROM_OPPONENT: break;
    }
    // A ball y of exactly 0 picks the negative side. Example: ball y 1.2 aims at (-FieldLength/2 +
    // 10, FieldWidth/2, 0).
    const float side = v.ballPos.y() > 0 ? FieldWidth / 2 : -FieldWidth / 2;
    return SKS->kickBall(salt::Vector3f(-FieldLength / 2 + 10, side, 0.0f));
}

salt::Vector3f GoalieGuard::passTarget() const
{
    static const salt::Vector3f kBandTargets[4] = {
        salt::Vector3f(0.0f, 8.0f, 0.0f), salt::Vector3f(0.0f, 2.0f, 0.0f), salt::Vector3f(0.0f, -8.0f, 0.0f),
        salt::Vector3f(0.0f, -2.0f, 0.0f)};
    const salt::Vector3f me = WM->getMyPos();
    int count[4] = {0, 0, 0, 0};
    // Goalies 1 and 2 are left out; a teammate counts when more than 1.5 m ahead in x and more
    // than 3 m away.
    for (int t = TEAMMATE_3; t <= TEAMMATE_11; ++t)
    {
        const salt::Vector3f p = posOf(static_cast<Object>(t));
        if (!(p.x() > me.x() + 1.5 && planarDist(p, me) > 3.0)) continue;
        // A y of exactly 0 falls in the last band, (-6, 0] with -6 included.
        if (p.y() > 6.0) ++count[0];
        else if (p.y() > 0) ++count[1];
        else if (p.y() < -6.0) ++count[2];
        else ++count[3];
    }
    int best = -1;
    int bestCount = 0;
    for (int i = 0; i < 4; ++i)
    {
        // Strictly greater, so ties go to the earlier band. Example: teammates at y 7, 3 and 4
        // give counts {1, 2, 0, 0} and the target (0, 2, 0).
        if (count[i] > bestCount)
        {
            bestCount = count[i];
            best = i;
        }
    }
    return best < 0 ? OppGoalCentre : kBandTargets[best];
}

std::string GoalieGuard::nonBlocker(GoalieGuardState& s, const GoalieGuardOptions& o, const View& v)
{
    note(o, "我是非阻球人，我去走点");
    const salt::Vector3f& b = v.ballPos;
    const salt::Vector3f stem = posOf(s.StemBallObject);
    const double toBlocker = planarDist(v.myPos, stem);
    if (keepAvoiding(toBlocker, s.avoidFlag)) return TAC->avoidObstacle(v.myPos, kWaitPoint, s.StemBallObject);
    // Pressing needs the goalie within 1.3 m of the blocker, the ball within 2 m of the goal line
    // with |y| below 3, and the opponents' nearest player nearer the ball than ours.
    if (o.pressNearestOpponent && toBlocker < kNearBlocker && b.x() < -FieldLength / 2 + 2.0 &&
        std::fabs(b.y()) < static_cast<double>(3.0f) && opponentNearerToBall(v))
        return SKS->walkTo(posOf(firstOf(TAC->oppAllDistToBall)));
    // The ball lies between this goalie and the blocker in x, close to the goal, so the
    // non-blocker takes it.
    const bool between = b.x() < -FieldLength / 2 + 2.5 && std::fabs(b.y()) < kNearGoalAbsY && b.x() > v.myPos.x() &&
                         stem.x() > b.x();
    const bool blockerDown =
        WM->getIsObjectFallDown(s.StemBallObject) && b.x() > v.myPos.x() && opponentNearerToBall(v);
    if (between || blockerDown) return SKS->walkToBall();
    std::string step = sideWait(v);
    if (!step.empty()) return step;
    // flagTurn is set only on reaching the wait point, so the goalie turns to the ball after
    // arriving; once the ball is within 20 degrees the flag drops.
    if (std::fabs(WM->getBodyRelAngle(BALL)) > 20 && s.flagTurn) return SKS->turnToObject(BALL, 10);
    s.flagTurn = false;
    if (planarDist(v.myPos, kWaitPoint) < 0.1)
    {
        s.flagTurn = true;
        return act(WAIT);
    }
    return SKS->walkTo(kWaitPoint);
}

std::string GoalieGuard::sideWait(const View& v)
{
    // Facing the field with the ball wide, the goalie shifts to about 0.3 m toward the ball's side
    // and waits; a y of exactly 0.3 falls through.
    if (std::fabs(v.heading) >= 15) return std::string();
    const float y = v.myPos.y();
    if (v.ballPos.y() > 2.0)
    {
        if (y < 0.3) return act(WALK_LEFT);
        if (y > 0.3) return act(WAIT);
    }
    if (v.ballPos.y() < -2.0)
    {
        if (y > -0.3) return act(WALK_RIGHT);
        if (y < -0.3) return act(WAIT);
    }
    return std::string();
}

bool GoalieGuard::opponentNearerToBall(const View& v) const
{
    // A tie counts as ours.
    return planarDist(v.ballPos, posOf(firstOf(TAC->ourAllDistToBall))) >
           planarDist(v.ballPos, posOf(firstOf(TAC->oppAllDistToBall)));
}

std::string GoalieGuard::goHome(const GoalieGuardOptions& o, const View& v)
{
    const salt::Vector3f home = o.homePoint ? *o.homePoint : POS->getHomePos();
    // At home the goalie turns back toward heading 0 beyond homeTurn, else waits.
    if (planarDist(v.myPos, home) < o.homeReached)
    {
        note(o, "我到了哦");
        if (v.heading > o.homeTurn) return SKS->walkOmniTurnRight(HEAD_FOCUS_ON_OBJECT, BALL);
        if (v.heading < -o.homeTurn) return SKS->walkOmniTurnLeft(HEAD_FOCUS_ON_OBJECT, BALL);
        return act(WAIT);
    }
    std::string walk = v.leash.walkTo(home);
    note(o, "回家喽");
    return walk;
}

std::string GoalieGuard::dribbleOut()
{
    return SKS->fastDribbleToPoint(OppGoalCentre);
}

std::string GoalieGuard::act(ActionType a)
{
    return ACS->doAction(a, HEAD_FOCUS_ON_OBJECT, BALL);
}

salt::Vector3f GoalieGuard::posOf(Object o) const
{
    return WM->objectVision(o).globalPos;
}

void GoalieGuard::note(const GoalieGuardOptions& o, const char* line)
{
    if (o.debugLines) std::cout << line << '\n';
}
