/*
 * Tests where Tactic places players: the waiting, kick-off and strategy points of the forwards,
 * the home, strategy and waiting points of the defenders, the setters that share defensive points
 * among players, and getKickGoalPos's choice between a pass and a shot. Most tests stand each
 * player just beside the point it should get and write the tactic's ordered lists directly. They
 * then switch the world model's own number to ask as each player in turn and compare points with a
 * 1e-4 tolerance. Because points go to the nearest players, one spot list both places the players
 * and states the expected result. The confidence tests set values just around 9.9 and 9.7 to show
 * whether each gate compares in float or double precision.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/ConfidenceBoundary.h"
#include "support/TacticTesting.h"

namespace {

struct Point
{
    float x, y;
};

::testing::AssertionResult near(const salt::Vector3f& got, Point want)
{
    // Same tolerance as the walk-target check of the chaser tests. The failure message shows both
    // points.
    if (std::fabs(got.x() - want.x) < 1e-4f && std::fabs(got.y() - want.y) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x() << ", " << got.y() << "), want (" << want.x << ", "
                                         << want.y << ")";
}

class FormationTest : public TacticTest
{
protected:
    // The forwards, each standing a little beside the point it should get.
    static void forwardsBeside(const std::vector<Object>& forwards, const std::vector<Point>& spots, SkillScene scene)
    {
        // A present forward stands 0.1 m off its spot on each axis, near enough to be given that
        // spot. OBJECT_MAX entries place nothing. The scene is taken by value, and the list is
        // stored after apply().
        for (std::size_t i = 0; i < forwards.size(); ++i)
            if (forwards[i] != OBJECT_MAX) scene.object(forwards[i], spots[i].x + 0.1f, spots[i].y - 0.1f);
        scene.apply();
        tactic().ourForwardEquivalentDistToBall = forwards;
    }
    // TEAMMATE_1 becomes number 1, so later Tactic calls answer as the given player.
    static void ask(Object who) { wm().setNum(who - TEAMMATE_1 + 1); }
    // Each forward of the list gets the point it stands beside.
    static void expectEachGetsItsSpot(salt::Vector3f (Tactic::*op)(), const std::vector<Object>& forwards,
                                      const std::vector<Point>& spots)
    {
        // op is any no-argument Tactic member returning a point. All forwards are asked in one
        // unchanged world, so one scene checks the whole assignment.
        for (std::size_t i = 0; i < forwards.size(); ++i)
        {
            if (forwards[i] == OBJECT_MAX) continue;
            ask(forwards[i]);
            EXPECT_TRUE(near((tactic().*op)(), spots[i])) << "entry " << i;
        }
    }
};

// The five forwards in the order written to ourForwardEquivalentDistToBall.
const std::vector<Object> kFive = {TEAMMATE_7, TEAMMATE_8, TEAMMATE_9, TEAMMATE_10, TEAMMATE_11};

TEST_F(FormationTest, WaitPointsBesideTheBallShiftedInFromTheTouchLine)
{
    const std::vector<Point> spots = {{0, 8}, {0.5f, 5}, {-0.2f, 4}, {0, 9}, {0, 10}};
    forwardsBeside(kFive, spots, SkillScene().ball(0, 8));
    expectEachGetsItsSpot(&Tactic::GetWaitStrategyPos, kFive, spots);
}

TEST_F(FormationTest, WaitPointsHeldAtMinusSevenAndAHalf)
{
    // The ball is at (-10, -8), yet every x is held at -7.5 rather than following it.
    const std::vector<Point> spots = {{-7.5f, -5}, {-7.5f, -8}, {-7.5f, -9}, {-7.5f, -4}, {-7.5f, -3}};
    forwardsBeside(kFive, spots, SkillScene().ball(-10, -8));
    expectEachGetsItsSpot(&Tactic::GetWaitStrategyPos, kFive, spots);
}

TEST_F(FormationTest, OpenPlayWaitPointsClampedOnTheBallSide)
{
    // With the ball at (0, 0) the spots lie at ball y ± 2. For ball y = 9 the lower ones keep 9 -
    // 2 = 7, while the upper ones, 11 unclamped, are held at 9.5 and 9.0. Teammate 7 is placed but
    // not asked.
    const std::vector<Point> spots = {{0, 0}, {2, 7}, {2, 9.5f}, {5, 7}, {5, 9.0f}};
    forwardsBeside(kFive, spots, SkillScene().ball(0, 9));
    expectEachGetsItsSpot(&Tactic::getForwardWaitPos, {TEAMMATE_8, TEAMMATE_9, TEAMMATE_10, TEAMMATE_11},
                          {spots[1], spots[2], spots[3], spots[4]});
}

// The ball position is held while the ball is not well seen.
TEST_F(FormationTest, OpenPlayWaitPointsFollowOnlyAWellSeenBall)
{
    const std::vector<Point> spots = {{0, 0}, {2, -2}, {2, 2}, {5, -2}, {5, 2}};
    forwardsBeside(kFive, spots, SkillScene().unum(8).ball(0, 0));
    EXPECT_TRUE(near(tactic().getForwardWaitPos(), spots[1]));
    // A ball seen 6 cycles ago leaves the points where ball (0, 0) put them. At age 5 they follow
    // the ball to x + 1, so spot (2, -2) becomes (3, -2).
    forwardsBeside(kFive, spots, SkillScene().unum(8).ball(1, 0, 6));
    EXPECT_TRUE(near(tactic().getForwardWaitPos(), spots[1]));
    forwardsBeside(kFive, spots, SkillScene().unum(8).ball(1, 0, 5));
    EXPECT_TRUE(near(tactic().getForwardWaitPos(), {3, -2}));
}

TEST_F(FormationTest, KickOffPointsAreFixed)
{
    const std::vector<Point> spots = {{-1, 2.2f}, {-1, -2.2f}, {-2, 1.5f}, {-2, -1.5f}, {-2.5f, 0}};
    forwardsBeside(kFive, spots, SkillScene().ball(0, 0));
    // Unlike the wait and strategy points, all five forwards, the first one too, get a point here.
    expectEachGetsItsSpot(&Tactic::getForwardKickOffOtherPos, kFive, spots);
}

// Two forwards equally far from every point: the earlier tuple wins, so the
// earlier entry takes the earlier point.
TEST_F(FormationTest, TieGoesToTheEarlierEntry)
{
    // Teammates 7 and 8 both stand at the origin, equally far from every point. 7, earlier in the
    // list, takes (-1, 2.2) and 8 takes the next point.
    SkillScene()
        .ball(0, 0)
        .object(TEAMMATE_7, 0, 0).object(TEAMMATE_8, 0, 0)
        .object(TEAMMATE_9, -2, 1.5f).object(TEAMMATE_10, -2, -1.5f).object(TEAMMATE_11, -2.5f, 0)
        .apply();
    tactic().ourForwardEquivalentDistToBall = kFive;
    ask(TEAMMATE_7);
    EXPECT_TRUE(near(tactic().getForwardKickOffOtherPos(), {-1, 2.2f}));
    ask(TEAMMATE_8);
    EXPECT_TRUE(near(tactic().getForwardKickOffOtherPos(), {-1, -2.2f}));
}

TEST_F(FormationTest, StrategyPointsAroundTheBall)
{
    struct Case
    {
        Point ball;
        std::vector<Point> spots;  // S1..S4
    };
    // Ball (0, 0) gives offsets S1 (+1.5, +2), S2 (+2, -1), S3 (-1.5, +0.8) and S4 (-2, -0.6). The
    // other rows change these with the ball's side and near the lines; for example ball (8, 0)
    // moves S1 to (12.8, 0).
    const Case cases[] = {
        {{0, 0}, {{1.5f, 2.0f}, {2.0f, -1.0f}, {-1.5f, 0.8f}, {-2.0f, -0.6f}}},
        {{2, 3}, {{3.5f, 5.0f}, {4.0f, 0.8f}, {0.5f, 3.8f}, {0.0f, 2.1f}}},
        {{2, -3}, {{3.5f, 0.2f}, {4.0f, -4.0f}, {0.5f, -1.9f}, {0.0f, -3.6f}}},
        {{11, 9.5f}, {{12.0f, 9.7f}, {12.0f, 6.0f}, {9.5f, 10.0f}, {9.0f, 8.3f}}},
        {{8, 0}, {{12.8f, 0.0f}, {10.0f, -1.0f}, {6.5f, 0.8f}, {6.0f, -0.6f}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "ball " << c.ball.x << ", " << c.ball.y);
        reset();
        // Teammate 7 stands at (-13.9, -0.1), far from every strategy point, and is not asked.
        std::vector<Point> spots = {{-14, 0}};
        spots.insert(spots.end(), c.spots.begin(), c.spots.end());
        forwardsBeside(kFive, spots, SkillScene().ball(c.ball.x, c.ball.y));
        expectEachGetsItsSpot(&Tactic::getForwardStrategyPos, {TEAMMATE_8, TEAMMATE_9, TEAMMATE_10, TEAMMATE_11},
                              c.spots);
    }
}

// The forward nearest the ball is not in the group and keeps its place.
TEST_F(FormationTest, ForwardOutsideTheGroupKeepsItsPosition)
{
    forwardsBeside({OBJECT_MAX, TEAMMATE_8, TEAMMATE_9, TEAMMATE_10, TEAMMATE_11},
                   {{-14, 0}, {1.5f, 2}, {2, -1}, {-1.5f, 0.8f}, {-2, -0.6f}}, SkillScene().unum(7).me(-3, 4, 0).ball(0, 0));
    // Teammate 7 was kept out of placement by OBJECT_MAX, so only me() places it at (-3, 4). As
    // first in the list it is outside the group and gets its own position back.
    tactic().ourForwardEquivalentDistToBall[0] = TEAMMATE_7;
    EXPECT_TRUE(near(tactic().getForwardStrategyPos(), {-3, 4}));
}

// An absent forward takes no point and decides nothing.
TEST_F(FormationTest, AbsentForwardDoesNotSteerTheOthers)
{
    // Slot 2 is empty, so no teammate 9 is placed and spot (0, 0) goes to nobody.
    const std::vector<Object> forwards = {TEAMMATE_7, TEAMMATE_8, OBJECT_MAX, TEAMMATE_10, TEAMMATE_11};
    // W1 is the point nearest to where an absent player would stand.
    const std::vector<Point> spots = {{-14, 0}, {2, -2}, {0, 0}, {5, -2}, {5, 2}};
    forwardsBeside(forwards, spots, SkillScene().ball(0, 0));
    expectEachGetsItsSpot(&Tactic::getForwardWaitPos, {TEAMMATE_8, TEAMMATE_10, TEAMMATE_11},
                          {spots[1], spots[3], spots[4]});
}

TEST_F(FormationTest, DefensiveHomePointsOnLinesFromTheGoal)
{
    struct Case
    {
        RoleType role;
        Point want;
    };
    // The points lie on the line from (-15, 0) to the ball (0, 5), some shifted by 0.3. At x =
    // -12.5 the line gives 5 * 2.5/15 = 5/6. At -11.5 it gives 3.5/3, lowered by 0.3. At -10.5 it
    // gives 1.5, raised to 1.8. At -9 it gives 2.
    const Case cases[] = {{RT_MIDDLE_LEFT, {-9.0f, 2.0f}},
                          {RT_MIDDLE_RIGHT, {-10.5f, 1.8f}},
                          {RT_DEFENDRE_LEFT, {-11.5f, 3.5f / 3.0f - 0.3f}},
                          {RT_DEFENDER_RIGHT, {-12.5f, 5.0f / 6.0f}}};
    for (const Case& c : cases)
        EXPECT_TRUE(near(tactic().getDefensiveHomePos(c.role, salt::Vector3f(0, 5, 0)), c.want)) << c.role;
}

// A ball on or behind the own goal line, or never seen, still gives a point on the field.
TEST_F(FormationTest, DefensiveHomePointsStayFiniteAndOnTheField)
{
    // The ball sits on x = -15, behind it on both sides of y = 0, and at (-1000, -1000). Every
    // role must still give a finite point with |y| at most 10.
    for (Point ball : {Point{-15, 3}, Point{-15.5f, 3}, Point{-15.5f, -0.1f}, Point{-1000, -1000}})
    {
        for (RoleType role : {RT_MIDDLE_LEFT, RT_MIDDLE_RIGHT, RT_DEFENDRE_LEFT, RT_DEFENDER_RIGHT})
        {
            const salt::Vector3f p = tactic().getDefensiveHomePos(role, salt::Vector3f(ball.x, ball.y, 0));
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << ball.x << ", " << ball.y;
            EXPECT_LE(std::fabs(p.y()), 10.0f) << ball.x << ", " << ball.y << " role " << role;
        }
    }
}

class DefensivePointsTest : public FormationTest
{
protected:
    // Each test starts with an empty map. The setters add entries keyed by player, and the
    // ThreePoints loop clears it for each case.
    Tactic::TObjectToPosMap points;
    std::vector<Object> list;
};

TEST_F(DefensivePointsTest, OnePointBandTableAppliesLast)
{
    SkillScene().ball(-10, 5).apply();
    list = {TEAMMATE_3, TEAMMATE_4};
    // Ball (-10, 5) picks the band point (-12.8, 3.5) for the first listed defender; the second
    // gets nothing.
    tactic().setOneStraPoint(list, points, TEAMMATE_9);
    ASSERT_EQ(points.count(TEAMMATE_3), 1u);
    EXPECT_TRUE(near(points[TEAMMATE_3], {-12.8f, 3.5f}));
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(DefensivePointsTest, OnePointGoesToTheSecondWhenTheFirstDribbles)
{
    SkillScene().ball(0, 0).apply();
    list = {TEAMMATE_3, TEAMMATE_4};
    // With the first listed player passed as dribbler, the single point goes to the second: (-2.5,
    // 0) for ball (0, 0).
    tactic().setOneStraPoint(list, points, TEAMMATE_3);
    ASSERT_EQ(points.count(TEAMMATE_4), 1u);
    EXPECT_TRUE(near(points[TEAMMATE_4], {-2.5f, 0}));
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(DefensivePointsTest, TwoPointsWithEqualYAllGoToTheFirst)
{
    SkillScene().ball(0, 0).object(TEAMMATE_3, -3, 1).object(TEAMMATE_4, -4, 1).object(TEAMMATE_5, -5, 1).apply();
    list = {TEAMMATE_3, TEAMMATE_4, TEAMMATE_5};
    // All three share y = 1, so the map ends with a single entry for teammate 3, holding the upper
    // point.
    tactic().setTwoStraPoint(list, points, TEAMMATE_9);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(near(points[TEAMMATE_3], {-2.5f, 0.5f}));
}

TEST_F(DefensivePointsTest, TwoPointsUpperToTheHighestLowerToTheLowest)
{
    SkillScene().ball(0, 0).object(TEAMMATE_3, -3, 1).object(TEAMMATE_4, -4, -2).object(TEAMMATE_5, -5, 3).apply();
    list = {TEAMMATE_3, TEAMMATE_4, TEAMMATE_5};
    // Teammate 3, passed as dribbler, gets nothing. Teammate 5 (y = 3) gets the upper point and
    // teammate 4 (y = -2) the lower one.
    tactic().setTwoStraPoint(list, points, TEAMMATE_3);
    EXPECT_EQ(points.size(), 2u);
    EXPECT_TRUE(near(points[TEAMMATE_5], {-2.5f, 0.5f}));
    EXPECT_TRUE(near(points[TEAMMATE_4], {-3.5f, -1.0f}));
}

TEST_F(DefensivePointsTest, ThreePointsByHeightOrWithTheMiddlePlayerAhead)
{
    struct Case
    {
        Point middle;
        Point middleGets, highGets, lowGets;
    };
    // Ball (0, 0): S1 (-3.5, 1.5), S2 (-2, 0), S3 (-3.5, -1.5).
    const Case cases[] = {
        {{-3, 0.5f}, {-2, 0}, {-3.5f, 1.5f}, {-3.5f, -1.5f}},     // behind the ball
        {{1, 0.5f}, {-3.5f, 1.5f}, {-2, 0}, {-3.5f, -1.5f}},      // ahead, above the ball
        {{1, -0.5f}, {-3.5f, -1.5f}, {-3.5f, 1.5f}, {-2, 0}},     // ahead, below the ball
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.middle.x << ", " << c.middle.y);
        reset();
        points.clear();
        SkillScene()
            .ball(0, 0)
            .object(TEAMMATE_3, -3, 3).object(TEAMMATE_4, c.middle.x, c.middle.y).object(TEAMMATE_5, -3, -3)
            .apply();
        // Teammate 4 behind the ball gets S2, and the others get S1 and S3 by height. Ahead of the
        // ball, 4 gets the side point of its own side of the ball's y, and the player who would
        // have had it moves to S2.
        list = {TEAMMATE_9, TEAMMATE_3, TEAMMATE_4, TEAMMATE_5};
        tactic().setThreeStraPoint(list, points, TEAMMATE_9);
        EXPECT_EQ(points.size(), 3u);
        EXPECT_TRUE(near(points[TEAMMATE_4], c.middleGets));
        EXPECT_TRUE(near(points[TEAMMATE_3], c.highGets));
        EXPECT_TRUE(near(points[TEAMMATE_5], c.lowGets));
    }
}

// Absent players in the list: no middle player, nothing for the absent ones.
TEST_F(DefensivePointsTest, ThreePointsWithAbsentPlayersSkipTheMiddle)
{
    SkillScene().ball(0, 0).object(TEAMMATE_4, -3, 1).apply();
    // Teammate 4 is the only player present after the dribbler. It gets S1, and no middle player
    // takes S2.
    list = {TEAMMATE_9, TEAMMATE_4, OBJECT_MAX, OBJECT_MAX};
    tactic().setThreeStraPoint(list, points, TEAMMATE_9);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(near(points[TEAMMATE_4], {-3.5f, 1.5f}));
}

// Setters read only the entries a list has.
TEST_F(DefensivePointsTest, ShortListsGiveWhatTheyCan)
{
    SkillScene().ball(0, 0).object(TEAMMATE_4, -3, 1).apply();
    for (auto setter : {&Tactic::setOneStraPoint, &Tactic::setTwoStraPoint, &Tactic::setThreeStraPoint})
    {
        for (const std::vector<Object>& l : {std::vector<Object>{}, std::vector<Object>{TEAMMATE_9}})
        {
            points.clear();
            (tactic().*setter)(l, points, TEAMMATE_9);
            EXPECT_TRUE(points.empty());
        }
    }
}

TEST_F(DefensivePointsTest, StrategyPointByNumberOfDefendersKnown)
{
    SkillScene().ball(-10, 5).unum(4).me(-6, 0, 0).object(TEAMMATE_3, -7, 0).apply();
    tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_3, TEAMMATE_4, OBJECT_MAX, OBJECT_MAX};
    EXPECT_TRUE(near(tactic().getDefensiveStrategyPos(TEAMMATE_3), {-12.8f, 3.5f}));
    EXPECT_TRUE(near(tactic().getDefensiveStrategyPos(TEAMMATE_9), {-6, 0}));
}

// I am the only defender known; I get the waiting point nearest to me.
class DefensiveWaitTest : public FormationTest
{
protected:
    static salt::Vector3f waitPointNear(Point ball, Point me, SkillScene scene = SkillScene())
    {
        scene.ball(ball.x, ball.y).unum(5).me(me.x, me.y, 0).apply();
        tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_5, OBJECT_MAX, OBJECT_MAX, OBJECT_MAX};
        return tactic().getDefensiveWaitPos(TEAMMATE_9);
    }
};

TEST_F(DefensiveWaitTest, Corrections)
{
    struct Case
    {
        const char* name;
        Point ball, want;
    };
    const Case cases[] = {
        {"plain D1", {0, 0.5f}, {-1, 0}},
        {"4.1 D2 halfway to the goal", {-11, 5}, {-13, 2.5f}},
        {"4.1 D2 near the goal line", {-13.5f, 3}, {-14, 2.6f}},
        {"4.2 D3 at ball y - 1", {0, 3.5f}, {-10, 2.5f}},
        {"4.2 D2 at ball y", {0, 3.5f}, {-10, 3.5f}},
        {"4.3 D3 at ball y", {0, -3.5f}, {-10.5f, -3.5f}},
        {"4.3 D2 raised", {0, -3.5f}, {-10.5f, -1.6f}},
        {"4.4 D2 pulled back, right", {2, -1}, {-10.5f, 0.2f}},
        {"4.6 D1 behind the goal line", {-15.5f, 3}, {-14.5f, 2.5f}},
        {"4.6 D3 behind the goal line, then 4.7", {-15.5f, 3}, {-14.6f, 2.2f}},
        {"4.7 D1 out of the goal mouth", {-12, -1}, {-13, -2.2f}},
    };
    for (const Case& c : cases)
    {
        reset();
        // Standing me 0.05 m off the named point on each axis makes that point the nearest of the
        // set the case describes.
        EXPECT_TRUE(near(waitPointNear(c.ball, {c.want.x + 0.05f, c.want.y + 0.05f}), c.want)) << c.name;
    }
}

// D1 moves onto the opponent nearest the ball when it is 0.7 to 2.5 m away.
TEST_F(DefensiveWaitTest, FirstPointOnTheOpponentAtTheBall)
{
    struct Case
    {
        float oppX;
        Point want;
    };
    // The ball is at (0, 1) and opponent 4 at (oppX, 1). At 1 m, D1 moves onto the opponent. At
    // exactly 2.5 and 0.7 m it stays at (-1, 0.5), so both ends of the range are excluded.
    for (const Case& c : {Case{1.0f, {1, 1}}, Case{2.5f, {-1, 0.5f}}, Case{0.7f, {-1, 0.5f}}})
    {
        reset();
        tactic().oppAllDistToBall = objects({OPPONENT_4}, 11);
        const SkillScene opponentAtBall = SkillScene().object(OPPONENT_4, c.oppX, 1);
        EXPECT_TRUE(near(waitPointNear({0, 1}, {c.want.x + 0.05f, c.want.y}, opponentAtBall), c.want)) << c.oppX;
    }
}

// A defender left out of the best assignment keeps its place, even when an
// earlier, worse assignment had given it a point.
TEST_F(DefensiveWaitTest, DefenderLeftOutKeepsItsPosition)
{
    // Ball (0, 3.5): D1 (-1, 3), D2 (-10, 3.5), D3 (-10, 2.5).
    SkillScene scene;
    // Teammate 4 stands on D3 and teammate 5 is 0.5 m from D2. Teammate 6, 0.6 m below D3, is left
    // out and keeps its position.
    scene.ball(0, 3.5f).object(TEAMMATE_3, -1, 3).object(TEAMMATE_4, -10, 2.5f).object(TEAMMATE_5, -10, 4);
    scene.object(TEAMMATE_6, -10, 1.9f);
    tactic().ourDefensiveEquivalentDistToBall = {TEAMMATE_3, TEAMMATE_4, TEAMMATE_5, TEAMMATE_6};
    struct Case
    {
        Object who;
        Point want;
    };
    for (const Case& c : {Case{TEAMMATE_3, {-1, 3}}, Case{TEAMMATE_4, {-10, 2.5f}}, Case{TEAMMATE_5, {-10, 3.5f}},
                          Case{TEAMMATE_6, {-10, 1.9f}}})
    {
        scene.apply();
        const salt::Vector3f pos = wm().objectVision(c.who).globalPos;
        SkillScene(scene).unum(c.who - TEAMMATE_1 + 1).me(pos.x(), pos.y(), 0).apply();
        EXPECT_TRUE(near(tactic().getDefensiveWaitPos(TEAMMATE_9), c.want)) << c.who;
    }
}

// 9.89999998 is below 9.9 but not below 9.9 in single precision (9.899999618...).
TEST_F(DefensiveWaitTest, BallJustBelowNinePointNineHeldOnlyByTheOpenPlayWaitPoints)
{
    const double justBelow = 9.89999998;
    const std::vector<Point> spots = {{0, 0}, {2, -2}, {2, 2}, {5, -2}, {5, 2}};
    forwardsBeside(kFive, spots, SkillScene().unum(8).ball(0, 0));
    EXPECT_TRUE(near(tactic().getForwardWaitPos(), spots[1]));
    forwardsBeside(kFive, spots, SkillScene().unum(8).ball(1, 0));
    // Set after apply(). The asserts pin the value between 9.9f and 9.9. The forward wait points
    // reject it and keep the points of ball (0, 0); the defensive wait point below takes ball (1,
    // 0.5).
    SkillScene::setGlobalConfidence(BALL, justBelow);
    ASSERT_LT(wm().getGlobalConfidence(BALL), 9.9);
    ASSERT_GT(wm().getGlobalConfidence(BALL), static_cast<double>(9.9f));
    EXPECT_TRUE(near(tactic().getForwardWaitPos(), spots[1])) << "ball (1, 0) taken";

    // Ball (0, 0.5): D1 (-1, 0); ball (1, 0.5): D1 (0, 0), the point nearest to me.
    EXPECT_TRUE(near(waitPointNear({0, 0.5f}, {-0.95f, 0.05f}), {-1, 0}));
    // There is no reset. This scene replaces the first, and the confidence is set again after this
    // apply().
    SkillScene().ball(1, 0.5f).unum(5).me(-0.95f, 0.05f, 0).apply();
    SkillScene::setGlobalConfidence(BALL, justBelow);
    EXPECT_TRUE(near(tactic().getDefensiveWaitPos(TEAMMATE_9), {0, 0})) << "ball (1, 0.5) not taken";
}

// Forward 9 at (0, 0) facing the opponent goal, the ball just ahead of me.
class KickGoalTest : public FormationTest
{
protected:
    struct Mate
    {
        Object who;
        Point at;
    };
    // The teammates are stored as ourAllDistToMe in the given order, padded with OBJECT_MAX to 11
    // entries, and opponent 2 is stored as nearest to me. Both lists are written into tactic()
    // before the returned scene is applied.
    static SkillScene scene(const std::vector<Mate>& mates, Point opp)
    {
        SkillScene s;
        s.unum(9).me(0, 0, 0).ball(0.2f, 0).object(OPPONENT_2, opp.x, opp.y);
        std::vector<Object> order;
        for (const Mate& m : mates)
        {
            s.object(m.who, m.at.x, m.at.y);
            order.push_back(m.who);
        }
        tactic().ourAllDistToMe = order;
        tactic().ourAllDistToMe.resize(11, OBJECT_MAX);
        tactic().oppAllDistToMe = objects({OPPONENT_2}, 11);
        return s;
    }
    static salt::Vector3f kickGoal(std::string& printed)
    {
        // Seeded far off the field, so a call that leaves the point unchanged shows up as a
        // mismatch.
        salt::Vector3f goal(-100, -100, -100);
        ::testing::internal::CaptureStdout();
        tactic().getKickGoalPos(goal);
        printed = ::testing::internal::GetCapturedStdout();
        return goal;
    }
};

// kGoal is where the kick goes when no pass is chosen. kOppAway keeps opponent 2 behind me and
// away from every teammate.
const Point kGoal = {15, 0};
const Point kOppAway = {-3, 3};

TEST_F(KickGoalTest, PassesToTheFirstOpenTeammateAheadElseAtTheGoal)
{
    struct Case
    {
        const char* name;
        std::vector<Mate> mates;  // nearest to me first
        Point opp;
        Point want;
        const char* printed;
    };
    // Teammate 8 at (3, 0) is open and gets the pass. An opponent 1 m from it, a teammate 2 m off
    // my heading, one behind me, one at 1.5 m and one at 6 m all fall back to the goal. The list
    // is walked nearest first, so after 8 is rejected, teammate 10 can still take the pass.
    const Case cases[] = {
        {"open, ahead, on my heading", {{TEAMMATE_8, {3, 0}}}, kOppAway, {3, 0}, "踢球给-8\n"},
        {"marked by the opponent", {{TEAMMATE_8, {3, 0}}}, {3, 1}, kGoal, ""},
        {"off my heading", {{TEAMMATE_8, {3, 2}}}, kOppAway, kGoal, "太偏--->\n"},
        {"nobody ahead", {{TEAMMATE_8, {-2, 0}}}, kOppAway, kGoal, "最前。。\n"},
        {"too close to pass to", {{TEAMMATE_8, {1.5f, 0}}}, kOppAway, kGoal, ""},
        {"out of range", {{TEAMMATE_8, {6, 0}}}, kOppAway, kGoal, ""},
        {"off heading, then open", {{TEAMMATE_8, {3, 2}}, {TEAMMATE_10, {4, 0}}}, kOppAway, {4, 0},
         "太偏--->\n踢球给-10\n"},
        {"marked, then open", {{TEAMMATE_8, {3, 0}}, {TEAMMATE_10, {4.5f, -1}}}, {3, 1}, {4.5f, -1}, "踢球给-10\n"},
    };
    for (const Case& c : cases)
    {
        reset();
        scene(c.mates, c.opp).apply();
        std::string printed;
        EXPECT_TRUE(near(kickGoal(printed), c.want)) << c.name;
        EXPECT_EQ(printed, c.printed) << c.name;
    }
}

// A second call with one of me, the ball and the opponent moved: a stale
// sighting keeps the first call's pass to teammate 8; one just fresh enough
// makes it kick at the goal.
TEST_F(KickGoalTest, StaleSightingsKeepTheLastWellSeenValues)
{
    enum Moved { ME, BALL_MOVED, OPP };
    struct Case
    {
        const char* name;
        Moved moved;
        Point to;
        int staleAge, freshAge;  // cycles since seen
    };
    const Case cases[] = {
        {"me past teammate 8", ME, {4, 0}, 6, 5},             // 9.88 and 9.9 against 9.9f
        {"ball out of range", BALL_MOVED, {-3, 0}, 6, 5},
        {"opponent beside teammate 8", OPP, {3, 1}, 16, 14},  // 9.68 and 9.72 against 9.7
    };
    const std::vector<Mate> mates = {{TEAMMATE_8, {3, 0}}};
    for (const Case& c : cases)
    {
        for (bool stale : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << c.name << (stale ? ", stale" : ", fresh"));
            reset();
            std::string printed;
            scene(mates, kOppAway).apply();
            // The first call must pass to teammate 8, so the second call's result shows whether
            // the moved value was used.
            ASSERT_TRUE(near(kickGoal(printed), {3, 0}));

            const int age = stale ? c.staleAge : c.freshAge;
            SkillScene s = scene(mates, kOppAway);
            // Only the moved object gets the age; the rest keep the scene's default.
            if (c.moved == ME) s.me(c.to.x, c.to.y, 0, age);
            if (c.moved == BALL_MOVED) s.ball(c.to.x, c.to.y, age);
            if (c.moved == OPP) s.object(OPPONENT_2, c.to.x, c.to.y, age);
            s.apply();
            EXPECT_TRUE(near(kickGoal(printed), stale ? Point{3, 0} : kGoal));
        }
    }
}

// Each gate of getKickGoalPos at its boundary: 9.9 in single precision for
// me and the ball, 9.7 in double precision for the opponent nearest to me.
// A second call with one of them moved at the row's confidence: a sighting
// the gate takes makes it kick at the goal instead of passing to teammate 8.
TEST_F(KickGoalTest, ConfidenceGatesAtTheirFloatAndDoubleBoundaries)
{
    // In float, 9.9f and above are taken and the value below 9.9f is not. The double 9.9 and both
    // its neighbours also count as 9.9f. In double, only 9.7 and above are taken; 9.7f lies below
    // 9.7, so it and its neighbours fail.
    const std::vector<ConfidenceRow> from9_9InFloat = {
        {"at 9.9f", inFloat(9.9), true},
        {"above 9.9f", nextAbove(inFloat(9.9)), true},
        {"below 9.9f", nextBelow(inFloat(9.9)), false},
        {"at 9.9", 9.9, true},
        {"above 9.9", nextAbove(9.9), true},
        {"below 9.9", nextBelow(9.9), true},
    };
    const std::vector<ConfidenceRow> from9_7InDouble = {
        {"at 9.7f", inFloat(9.7), false},
        {"above 9.7f", nextAbove(inFloat(9.7)), false},
        {"below 9.7f", nextBelow(inFloat(9.7)), false},
        {"at 9.7", 9.7, true},
        {"above 9.7", nextAbove(9.7), true},
        {"below 9.7", nextBelow(9.7), false},
    };
    struct Gate
    {
        const char* name;
        Object moved;
        Point to;
        const std::vector<ConfidenceRow>& rows;
    };
    const Gate gates[] = {
        {"me past teammate 8", TEAMMATE_9, {4, 0}, from9_9InFloat},
        {"ball out of teammate 8's range", BALL, {-3, 0}, from9_9InFloat},
        {"opponent beside teammate 8", OPPONENT_2, {3, 1}, from9_7InDouble},
    };
    const std::vector<Mate> mates = {{TEAMMATE_8, {3, 0}}};
    for (const Gate& gate : gates)
        for (const ConfidenceRow& row : gate.rows)
        {
            SCOPED_TRACE(::testing::Message() << gate.name << ", " << row);
            reset();
            std::string printed;
            scene(mates, kOppAway).apply();
            ASSERT_TRUE(near(kickGoal(printed), {3, 0}));

            SkillScene s = scene(mates, kOppAway);
            // TEAMMATE_9 is me here, so it is moved with me().
            if (gate.moved == TEAMMATE_9) s.me(gate.to.x, gate.to.y, 0);
            else s.object(gate.moved, gate.to.x, gate.to.y);
            s.apply();
            // The value is checked to be stored exactly, so the row's confidence, not a rounded
            // one, reaches the gate.
            SkillScene::setGlobalConfidence(gate.moved, row.confidence);
            ASSERT_EQ(wm().getGlobalConfidence(gate.moved), row.confidence);
            EXPECT_TRUE(near(kickGoal(printed), row.passes ? kGoal : Point{3, 0}));
        }
}

} // namespace
