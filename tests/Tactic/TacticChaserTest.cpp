/*
 * Tests how the Tactic class picks the chaser, steps around obstacles, keeps its heading and moves
 * without the ball. Each test builds a world with SkillScene and writes the tactic's ordered
 * player lists directly after apply(). It then reads the result from the recorded action-switch
 * calls and from the walk target left in the GetWalkOmniType singleton. Text printed to stdout is
 * captured and compared exactly, so the printed lines are part of the expected behaviour. tactic()
 * and the world model persist between calls, and the latch tests depend on this: their steps share
 * state because nothing resets between them.
 */
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "salt/gmath.h"
#include "Skills/GetWalkOmniType.h"
#include "support/RecordingActionSwitch.h"
#include "support/TacticTesting.h"

namespace {

// The walk request of the last skill and the target of the last point walk.
WalkOmniType lastWalkType()
{
    // An empty record yields WALK_OMNI_FORWARD. None of the turn, wait or side-step expectations
    // use that value, so a missing request shows up as a mismatch.
    const std::vector<WalkOmniPara> requests = SwitchRecord::walkRequests();
    return requests.empty() ? WALK_OMNI_FORWARD : requests.back().walkType;
}

::testing::AssertionResult walkedTo(float x, float y)
{
    // The tolerance of 1e-4 on each axis absorbs float rounding of computed targets such as -1.5f.
    // The failure message prints the point actually walked to.
    const salt::Vector3f t = GetWalkOmniType::instance()->getTargetPos();
    if (std::fabs(t.x() - x) < 1e-4f && std::fabs(t.y() - y) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "walked to (" << t.x() << ", " << t.y() << "), want (" << x << ", " << y
                                         << ")";
}

// Heading (degrees) at which `target` lies at `bearing` seen from `me`.
double headingFor(salt::Vector3f me, salt::Vector3f target, double bearing)
{
    // atan2 gives the direction of target from me. Subtracting the wanted bearing in degrees gives
    // the heading that puts target at that bearing. Example: me (0.5, 0), ball (-0.5, 0), bearing
    // 130 gives 180 - 130 = 50 degrees.
    return salt::gRadToDeg(std::atan2(target.y() - me.y(), target.x() - me.x())) - bearing;
}

class ChaserTest : public TacticTest {};

// Area of depth 4, half-width 1 at the ball widening by 2: edges of slope 1/2.
TEST_F(ChaserTest, DribbleAreaBoundariesAreOutside)
{
    struct Case
    {
        float x, y;
        bool in;
    };
    // At x = -2 the half-width is 1 + 2 * 2/4 = 2, so y = ±1.99 is in and ±2 is out. Depth 4
    // excludes x = -4, and the ball's own x = 0 is outside while -0.01 is inside, so every edge is
    // exclusive.
    const Case cases[] = {{-2, 1.99f, true},  {-2, 2, false},   {-2, -1.99f, true}, {-2, -2, false},
                          {-3.99f, 0, true},  {-4, 0, false},   {0, 0, false},      {-0.01f, 0, true}};
    for (const Case& c : cases)
    {
        reset();
        SkillScene().ball(0, 0).object(TEAMMATE_8, c.x, c.y).apply();
        EXPECT_EQ(tactic().isInDribbleBallArea(4.0, 1.0, 2.0, TEAMMATE_8), c.in) << c.x << ", " << c.y;
    }
    // There is no reset, but the new scene replaces the looped one. x = -3.5 lies exactly on the
    // far edge of a depth of 3.5, which counts as outside.
    SkillScene().ball(0, 0).object(TEAMMATE_8, -3.5f, 0).apply();
    EXPECT_FALSE(tactic().isInDribbleBallArea(3.5, 1.0, 1.5, TEAMMATE_8));
}

// I am first by distance; forward 8 stands in the dribble area behind the ball.
TEST_F(ChaserTest, BallBehindMeLeavesTheChaseToTheDribbler)
{
    struct Case
    {
        double ballBearing;
        bool dribbler, meFirst, chaser;
    };
    // The switch lies between 129 and 130 degrees. At y = 0, teammate 8 stands on the line behind
    // the ball; at y = 5 it is out of the area and nobody dribbles.
    const Case cases[] = {
        {129.0, true, true, true},    // ball still ahead enough
        {130.0, true, true, false},   // behind: forward 8 dribbles
        {130.0, false, true, true},   // nobody dribbles: first by distance
        {0.0, false, false, false},   // neither
    };
    const salt::Vector3f me(0.5f, 0, 0);
    const salt::Vector3f ball(-0.5f, 0, 0);
    for (const Case& c : cases)
    {
        reset();
        SkillScene()
            .unum(7).me(me.x(), me.y(), headingFor(me, ball, c.ballBearing))
            .ball(ball.x(), ball.y())
            .object(TEAMMATE_8, -1.5f, c.dribbler ? 0.0f : 5.0f)
            .apply();
        // Only the first entry of the all-teammates list changes between cases, and it decides who
        // is first by distance to the ball.
        tactic().ourAllDistToBall = objects({c.meFirst ? TEAMMATE_7 : TEAMMATE_8}, 11);
        // Forward 8 comes before me in the forward order, so it is the one the dribble-area check
        // concerns. OBJECT_MAX fills the empty slots.
        tactic().ourForwardEquivalentDistToBall = {TEAMMATE_8, TEAMMATE_7, OBJECT_MAX, OBJECT_MAX, OBJECT_MAX};
        EXPECT_EQ(tactic().isMeMostCloseToBall(), c.chaser) << c.ballBearing << " " << c.dribbler << c.meFirst;
    }
}

// Fallen members before the dribbler are struck out for the rest of the cycle.
TEST_F(ChaserTest, FallenMembersAreStruckOutUpToTheDribbler)
{
    SkillScene()
        .unum(9).me(-1, 0, 0).ball(0, 0)
        .object(TEAMMATE_8, -1, 0.2f).fallen(TEAMMATE_8)
        .object(TEAMMATE_10, -5, 0).fallen(TEAMMATE_10)
        .apply();
    tactic().ourAllDistToBall = objects({TEAMMATE_8}, 11);
    tactic().ourForwardEquivalentDistToBall = {TEAMMATE_8, TEAMMATE_9, TEAMMATE_10, OBJECT_MAX, OBJECT_MAX};
    EXPECT_TRUE(tactic().isMeMostCloseToBall());
    // isMeMostCloseToBall rewrites the shared forward list. Fallen teammate 8, ahead of me,
    // becomes OBJECT_MAX, while fallen teammate 10, listed after me, stays.
    EXPECT_EQ(tactic().ourForwardEquivalentDistToBall,
              (std::vector<Object>{OBJECT_MAX, TEAMMATE_9, TEAMMATE_10, OBJECT_MAX, OBJECT_MAX}));
    // isLastOfTheForward reads the list as rewritten by the call above, so this check depends on
    // that call having run first.
    EXPECT_FALSE(tactic().isLastOfTheForward());
}

// The second defender goes when the ball has passed the first one.
TEST_F(ChaserTest, DefenderGoesWhenTheFirstIsPassed)
{
    struct Case
    {
        float firstX;
        bool chaser;
    };
    for (const Case& c : {Case{1.0f, true}, Case{-0.5f, false}})
    {
        reset();
        SkillScene().unum(4).me(-1, 3, 0).ball(0, 0).object(TEAMMATE_3, c.firstX, 3).apply();
        tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_3, TEAMMATE_4, TEAMMATE_5, TEAMMATE_6};
        EXPECT_EQ(tactic().isMeMostCloseToBallForDefender(), c.chaser) << c.firstX;
    }
    // A list too short for a second entry.
    tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_3};
    // The scene of the last loop case stays applied; only the list shrinks.
    EXPECT_FALSE(tactic().isMeMostCloseToBallForDefender());
}

TEST_F(ChaserTest, DefenderInItsDribbleAreaGoes)
{
    SkillScene().unum(5).me(-1, 0, 180).ball(0, 0).object(TEAMMATE_3, -3, 5).apply();
    tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_3, TEAMMATE_4, TEAMMATE_5, TEAMMATE_6};
    EXPECT_TRUE(tactic().isMeMostCloseToBallForDefender());
}

class AvoidTest : public TacticTest
{
protected:
    // Teammate 8 seen now at a bearing; call on cycle `cycle`.
    static std::string avoidAt(double bearing, int cycle)
    {
        // The loop below only ever advances the world cycle, so calls in one test must use rising
        // cycle numbers to get the gaps they name.
        SkillScene().unum(9).me(0, 0, 0).ball(5, 0).object(TEAMMATE_8, 0.5f, 0.5f).apply();
        // Written after apply(), so the bearing printed and acted on is the one given, whatever
        // the placed position (0.5, 0.5) implies.
        wm().mutableObjectVision(TEAMMATE_8).theta = bearing;
        while (wm().getCurrentCycle() < cycle) wm().updateCurrentCycle();
        ::testing::internal::CaptureStdout();
        tactic().avoidObstacle(wm().getMyPos(), salt::Vector3f(3, 4, 0), TEAMMATE_8);
        return ::testing::internal::GetCapturedStdout();
    }
};

// A side step once chosen goes on while the calls do.
TEST_F(AvoidTest, SideStepKeepsItsSideUntilACallIsMissed)
{
    // Bearing 45 on cycle 1 picks a right step at speed 0.5. At -10 on cycles 2 and 4 the right
    // side is kept. After the gap from 4 to 7 the same bearing gives a left step. On cycle 8,
    // bearing 45 picks right afresh.
    EXPECT_EQ(avoidAt(45, 1), "angle--->45\n45  右拐\n");
    EXPECT_EQ(lastWalkType(), WALK_OMNI_RIGHT);
    EXPECT_DOUBLE_EQ(SwitchRecord::walkRequests().back().maxSpeed, 0.5);
    EXPECT_EQ(avoidAt(-10, 2), "angle--->-10\n-10  右拐\n");
    EXPECT_EQ(lastWalkType(), WALK_OMNI_RIGHT);
    EXPECT_EQ(avoidAt(-10, 4), "angle--->-10\n-10  右拐\n");
    EXPECT_EQ(avoidAt(-10, 7), "angle--->-10\n-10  左拐\n");
    EXPECT_EQ(lastWalkType(), WALK_OMNI_LEFT);
    EXPECT_EQ(avoidAt(45, 8), "angle--->45\n45  右拐\n");
}

TEST_F(AvoidTest, NoSideStepStraightAheadOrBeside)
{
    // These bearings print only the angle line and walk straight to the target (3, 4). The test
    // name places them ahead, beside or behind, where no side step is taken.
    for (double bearing : {0.0, 90.0, -90.0, 135.0})
    {
        reset();
        EXPECT_EQ(avoidAt(bearing, 1), "angle--->" + ::testing::PrintToString(bearing) + "\n");
        EXPECT_TRUE(walkedTo(3, 4)) << bearing;
    }
}

TEST_F(AvoidTest, AbsentOrUnseenObstacleWalksToTheTargetSilently)
{
    // The trailing 6 is the sighting age, as in the KickGoal tests. With that old sighting, as
    // with OBJECT_MAX, nothing is printed and the walk goes straight to (3, 4).
    SkillScene().unum(9).me(0, 0, 0).object(TEAMMATE_8, 0.5f, 0.5f, 6).apply();
    for (Object obstacle : {OBJECT_MAX, TEAMMATE_8})
    {
        ::testing::internal::CaptureStdout();
        tactic().avoidObstacle(wm().getMyPos(), salt::Vector3f(3, 4, 0), obstacle);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << obstacle;
        EXPECT_TRUE(walkedTo(3, 4));
    }
}

// Heading -bearing puts the target (10, 0) at that bearing from the origin. Exactly ±20 waits,
// while 20.1 turns toward the target's side. The returned marker and the recorded BALL object do
// not depend on the case.
TEST_F(TacticTest, KeepDirectionTurnsOnlyBeyondTwentyDegrees)
{
    struct Case
    {
        double bearing;
        WalkOmniType type;
    };
    for (const Case& c : {Case{20.0, WALK_OMNI_WAIT}, Case{-20.0, WALK_OMNI_WAIT}, Case{20.1, WALK_OMNI_TURN_L},
                          Case{-20.1, WALK_OMNI_TURN_R}})
    {
        reset();
        SkillScene().me(0, 0, -c.bearing).apply();
        EXPECT_EQ(tactic().keepDirToTarget(salt::Vector3f(10, 0, 0)), SwitchRecord::marker(WALK_OMNI));
        EXPECT_EQ(lastWalkType(), c.type) << c.bearing;
        EXPECT_EQ(SwitchRecord::actions().back().obj, BALL);
    }
}

// Forward 9 without the ball; ball at the centre spot.
class MovingTest : public TacticTest
{
protected:
    // The builder is returned unapplied, so a test can chain more objects or another ball() before
    // calling apply().
    static SkillScene scene(float x, float y, double heading = 0.0)
    {
        SkillScene s;
        s.unum(9).me(x, y, heading).ball(0, 0);
        return s;
    }
    // Forward 7 is nearest the ball; I am the next forward.
    static void notTheChaser()
    {
        tactic().ourAllDistToBall = objects({TEAMMATE_7}, 11);
        tactic().ourForwardEquivalentDistToBall = {TEAMMATE_7, TEAMMATE_9, OBJECT_MAX, OBJECT_MAX, OBJECT_MAX};
    }
    // The skill's returned string is passed back. The captured text reaches *printed only when a
    // pointer is given.
    static std::string move(std::string* printed = nullptr)
    {
        ::testing::internal::CaptureStdout();
        const std::string out = tactic().movingWithoutBall();
        const std::string text = ::testing::internal::GetCapturedStdout();
        if (printed) *printed = text;
        return out;
    }
};

// Standing in the ball's path: out to the side I am on, kept while near.
TEST_F(MovingTest, OutOfTheBallsPathToMySide)
{
    scene(0.3f, 0.3f).apply();
    notTheChaser();
    move();
    EXPECT_TRUE(walkedTo(0.5f, 2.0f));
    // Without reset, the side latch from (0.3, 0.3) still holds at (1.5, 1.4) and keeps the same
    // side point.
    scene(1.5f, 1.4f).apply();
    move();
    EXPECT_TRUE(walkedTo(0.5f, 2.0f));

    reset();
    // After reset, standing below the ball's line sends me to the mirrored point (0.5, -2).
    scene(0.3f, -0.3f).apply();
    notTheChaser();
    move();
    EXPECT_TRUE(walkedTo(0.5f, -2.0f));
}

TEST_F(MovingTest, AroundANearTeammate)
{
    // Teammate 10 stands 0.5 m off on both axes, 45 degrees to my left at heading 0. The output
    // starts with the line outcomeOf treats as avoidance, then the side-step text of the AvoidTest
    // cases.
    scene(-5, 5).object(TEAMMATE_10, -5 + 0.5f, 5 + 0.5f).apply();
    notTheChaser();
    std::string printed;
    move(&printed);
    EXPECT_EQ(printed, "避障-->\nangle--->45\n45  右拐\n");
    EXPECT_EQ(lastWalkType(), WALK_OMNI_RIGHT);
}

TEST_F(MovingTest, ChaserWalksAtAnOpponentWithinOneMetre)
{
    scene(-3, 3).object(OPPONENT_3, -3, 3.8f).apply();
    tactic().ourAllDistToBall = objects({TEAMMATE_9}, 11);
    tactic().oppAllDistToBall = objects({OPPONENT_3}, 11);
    move();
    EXPECT_TRUE(walkedTo(-3, 3.8f));
}

// At the point, only a goal more than 30 degrees to my left turns me.
TEST_F(MovingTest, AtThePointFacesAGoalOnTheLeftOnly)
{
    struct Case
    {
        double goalBearing;
        WalkOmniType type;
    };
    const salt::Vector3f me(0, 5, 0);
    for (const Case& c : {Case{31.0, WALK_OMNI_TURN_L}, Case{-31.0, WALK_OMNI_WAIT}, Case{29.0, WALK_OMNI_WAIT}})
    {
        reset();
        // The heading puts (15, 0) at the case's bearing from (0, 5); a positive bearing is to my
        // left. 31 turns left, while -31 and 29 both wait.
        scene(me.x(), me.y(), headingFor(me, salt::Vector3f(15, 0, 0), c.goalBearing)).ball(5, 0).apply();
        // Not in the group: my strategic point is where I stand.
        tactic().ourForwardEquivalentDistToBall = {TEAMMATE_9, OBJECT_MAX, OBJECT_MAX, OBJECT_MAX, OBJECT_MAX};
        move();
        EXPECT_EQ(lastWalkType(), c.type) << c.goalBearing;
    }
}

TEST_F(MovingTest, WalksToItsStrategicPoint)
{
    // From (-5, 5) with the ball at (0, 0) the point is bx - 1.5 = -1.5 by 0.8, the formula noted
    // above the latch test.
    scene(-5, 5).apply();
    notTheChaser();
    move();
    EXPECT_TRUE(walkedTo(-1.5f, 0.8f));
}

// What a cycle of movingWithoutBall did: "avoid", "wait", or "walk x y"
// (six significant digits).
std::string outcomeOf(std::size_t walkRequestsBefore, const std::string& printed)
{
    // Avoidance is checked first, so a cycle that prints it reports "avoid" whatever it requested.
    // "wait" needs a request made in this cycle, because an older WAIT could still be the last
    // entry.
    if (printed.find("避障-->") != std::string::npos) return "avoid";
    const std::vector<WalkOmniPara> requests = SwitchRecord::walkRequests();
    if (requests.size() > walkRequestsBefore && requests.back().walkType == WALK_OMNI_WAIT) return "wait";
    const salt::Vector3f t = GetWalkOmniType::instance()->getTargetPos();
    std::ostringstream walk;
    walk << "walk " << t.x() << " " << t.y();
    return walk.str();
}

// Latches over several cycles. With the ball at (bx, 0) and me at (-5, 5) my
// strategic point is (bx - 1.5, 0.8); beside the ball it is (1.5, 2); in the
// ball's path I go to (bx + 0.5, +-2).
TEST_F(MovingTest, LatchesHoldAndReleaseAtTheirDistances)
{
    struct Spot
    {
        float x, y;
    };
    struct Step
    {
        Spot me;
        float ballX;
        float mateY;  // teammate 10 at (-5, mateY); 0 for none
        const char* want;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"side latch kept within 1.5 m of the ball's line, released beyond",
         {{{0.3f, 0.3f}, 0, 0, "walk 0.5 2"}, {{0.3f, 1.4f}, 0, 0, "walk 0.5 2"}, {{0.3f, 2.0f}, 0, 0, "walk 1.5 2"}}},
        {"in the ball's path only within 0.7 m of its line",
         {{{0.3f, 1.0f}, 0, 0, "walk 1.5 2"}, {{0.3f, 0.6f}, 0, 0, "walk 0.5 2"}}},
        {"avoidance released beyond 0.7 m",
         {{{-5, 5}, 0, 5.7f, "avoid"}, {{-5, 5}, 0, 7.0f, "walk -1.5 0.8"}}},
        {"strategic point follows moves of more than 0.3 m",
         {{{-5, 5}, 0, 0, "walk -1.5 0.8"}, {{-5, 5}, 0.2f, 0, "walk -1.5 0.8"}, {{-5, 5}, 1.0f, 0, "walk -0.5 0.8"}}},
        {"at the point until more than 0.7 m from it",
         {{{-1.5f, 0.8f}, 0, 0, "wait"}, {{-1.5f, 0.8f}, 0.5f, 0, "wait"}, {{-1.5f, 0.8f}, 1.2f, 0, "walk -0.3 0.8"}}},
    };
    for (const Case& c : cases)
    {
        // Reset runs only between cases, because the steps of one case must share the latched
        // state.
        reset();
        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            const Step& st = c.steps[i];
            SkillScene s = scene(st.me.x, st.me.y).ball(st.ballX, 0);
            if (st.mateY != 0) s.object(TEAMMATE_10, -5, st.mateY);
            s.apply();
            notTheChaser();
            // Counted before the call so outcomeOf can tell a wait requested now from an earlier
            // one.
            const std::size_t before = SwitchRecord::walkRequests().size();
            std::string printed;
            move(&printed);
            EXPECT_EQ(outcomeOf(before, printed), st.want) << c.name << ", step " << i + 1;
        }
    }
}

} // namespace

namespace {

TEST_F(TacticTest, ZonesInFrontOfEachGoal)
{
    struct Case
    {
        float x, y;
        bool walkZone;
    };
    // The walk zone starts at ball x = 12 and takes |y| = 1.5 but not 1.6.
    for (const Case& c : {Case{12, 0, true}, Case{11.99f, 0, false}, Case{14, 1.5f, true}, Case{14, 1.6f, false},
                          Case{14, -1.5f, true}, Case{14, -1.6f, false}})
    {
        SkillScene().ball(c.x, c.y).apply();
        EXPECT_EQ(tactic().isInWalk_OMINI_Zone(), c.walkZone) << c.x << ", " << c.y;
    }
    struct AreaCase
    {
        float x, y;
        bool in;
    };
    // The goalie area needs x below -13 and |y| below 2; both edges are exclusive.
    for (const AreaCase& c : {AreaCase{-13.01f, 1.99f, true}, AreaCase{-13, 0, false}, AreaCase{-14, 2, false},
                              AreaCase{-14, -1.99f, true}})
    {
        SkillScene().object(OPPONENT_2, c.x, c.y).apply();
        EXPECT_EQ(tactic().InGoalieDefensiveArea(OPPONENT_2), c.in) << c.x << ", " << c.y;
    }
}

} // namespace
