// rovan-keeper's goalie in open play: silent, stepping between ball and goal,
// and staying in its penalty area.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ShootoutGoalieTest.h"

namespace {

using R = RoleTest;
using G = ShootoutGoalie;

struct Row
{
    const char* what;
    RoleTest::Scene scene;
    RoleTest::Call expected;
};

const Row kPlayOnRows[] = {
    {"out of place at x -13.2: walks home", [] { R::apply(G::g1(-13.2f, 0).ball(-13.5f, 1.0f)); }, G::home()},
    {"ball at x -13.1: still blocks and kicks at the goal centre",
     [] { R::apply(G::g1(-14.5f, 0).ball(-13.1f, 1.0f)); }, [] { return R::kickToGoal(); }},
    {"ball at x -13.04: gives up", [] { R::apply(G::g1(-14.5f, 0).ball(-13.04f, 1.0f)); }, G::home()},
    // Its kick would be taken from beside the ball, too near the side line:
    // the keeper walks out only to 0.1 m inside where it counts as out of
    // place (|y| 2.7), itself 0.3 m inside the area.
    {"ball at y 2.9: still blocks", [] { R::apply(G::g1(-14.5f, 0).ball(-13.5f, 2.9f)); },
     [] { return R::walkTo(R::at(-13.5f, 2.6f)); }},
    {"ball at y 2.7: still blocks, walking to the side limit", [] { R::apply(G::g1(-14.5f, 0).ball(-13.5f, 2.7f)); },
     [] { return R::walkTo(R::at(-13.5f, 2.6f)); }},
    {"ball at y 2.55: kicked at the goal centre", [] { R::apply(G::g1(-14.5f, 0).ball(-13.5f, 2.55f)); },
     [] { return R::kickToGoal(); }},
    {"ball at y 2.96: gives up", [] { R::apply(G::g1(-14.5f, 0).ball(-13.5f, 2.96f)); }, G::home()},
    {"ball at y -2.96: gives up", [] { R::apply(G::g1(-14.5f, 0).ball(-13.5f, -2.96f)); }, G::home()},
    {"ball 0.1 m right behind, facing the field: steps left",
     [] { R::apply(G::g1(-14.1f, 0.1f).ball(-14.2f, 0.1f)); }, G::step(&Skills::walkOmniLeft, 0.5)},
    {"goal line ends at |y| 1.5: a free ball at y 1.55 is kicked at the goal centre",
     [] { R::apply(G::g1(-14.5f, 0).ball(-14.7f, 1.55f)); }, [] { return R::kickToGoal(); }},
    {"ball off to a side with an opponent at it, facing the field: steps back",
     [] { R::apply(G::g1(-14.0f, 1.0f).ball(-14.5f, 2.0f).opponent(5, -14.5f, 3.0f)); },
     G::step(&Skills::walkOmniBackward, 0.3)},
    {"the same facing the goal: steps forward",
     [] { R::apply(G::g1(-14.0f, 1.0f, 180).ball(-14.5f, 2.0f).opponent(5, -14.5f, 3.0f)); },
     G::step(&Skills::walkOmniForward, 0.3)},
    {"the ball 0.1 m to the left: steps left",
     [] { R::apply(G::g1(-14.0f, 1.9f).ball(-14.5f, 2.0f).opponent(5, -14.5f, 3.0f)); },
     G::step(&Skills::walkOmniLeft, 0.5)},
    {"the ball 0.1 m to the right: steps right",
     [] { R::apply(G::g1(-14.0f, 2.1f).ball(-14.5f, 2.0f).opponent(5, -14.5f, 3.0f)); },
     G::step(&Skills::walkOmniRight, 0.5)},
    // Steps stop 0.2 m before the side limit (y 2.6).
    {"the ball 0.1 m to the left, keeper at y 2.35: steps left",
     [] { R::apply(G::g1(-14.0f, 2.35f).ball(-14.5f, 2.45f).opponent(5, -14.5f, 3.0f)); },
     G::step(&Skills::walkOmniLeft, 0.5)},
    {"the same at y 2.45: stands", [] { R::apply(G::g1(-14.0f, 2.45f).ball(-14.5f, 2.55f).opponent(5, -14.5f, 3.0f)); },
     G::act(WAIT)},
    // Steps are for a ball within 1.5 m. Facing its own goal, the keeper
    // would step forward toward the side line and stand at its limit.
    {"at its side limit, facing back, ball just behind it at the other side: walks toward the ball",
     [] { R::apply(G::g1(-13.9f, 2.65f, 127).ball(-14.02f, -2.93f)); },
     [] { return R::walkTo(R::at(-14.02f, -2.6f)); }},
    // The ball straight ahead lies in the side steps' band.
    {"facing along the goal line, ball 5.4 m ahead on it: walks toward it",
     [] { R::apply(G::g1(-13.8f, 2.49f, -92).ball(-14.0f, -2.93f)); }, [] { return R::walkTo(R::at(-14.0f, -2.6f)); }},
    // Fixed 1 s ago, it may be 0.4 m further out than it believes.
    {"the ball 0.1 m to the left near the side, own position fixed 1 s ago: stands and watches the ball",
     [] { R::apply(G::keeperFixedAgo(-14.0f, 2.1f, 1.0).ball(-14.5f, 2.2f).opponent(5, -14.5f, 3.0f)); },
     G::act(WAIT)},
    // A refused step of a keeper that may stand at a limit already and whose
    // position is old looks for a fix, as a refused walk does.
    {"the same fixed 2 s ago: it may stand at its side limit already; it stands and looks for a fix",
     [] { R::apply(G::keeperFixedAgo(-14.0f, 2.1f, 2.0).ball(-14.5f, 2.2f).opponent(5, -14.5f, 3.0f)); },
     G::lookForFix()},
    // 3.5 s at most 0.4 m/s: it may be 1.4 m from where it believes.
    {"goal line, ball ahead to the left, own position fixed 3.5 s ago: walks only to y 1.2",
     [] { R::apply(G::keeperFixedAgo(-14.9f, 1.0f, 3.5).ball(-14.85f, 1.45f)); },
     [] { return R::walkTo(R::at(-14.85f, 1.2f)); }},
    {"the same fixed 4 s ago: it may stand at the front limit already; it stands and looks for a fix",
     [] { R::apply(G::keeperFixedAgo(-14.9f, 1.0f, 4.0).ball(-14.85f, 1.45f)); }, G::lookForFix()},
    // 8 s at most 0.4 m/s is more than the area's half width: the limits
    // close onto the keeper's own position.
    {"own position fixed 8 s ago, facing 60 degrees, ball beside it: steps back toward the goal centre",
     [] { R::apply(G::keeperFixedAgo(-14.5f, 0.5f, 8.0, 60).ball(-14.6f, 1.5f)); },
     G::step(&Skills::walkOmniBackward, 0.3)},
    {"the same facing 120 degrees: its step forward goes out; it stands and looks for a fix",
     [] { R::apply(G::keeperFixedAgo(-14.5f, 0.5f, 8.0, 120).ball(-14.6f, 1.5f)); }, G::lookForFix()},
    // On the goal axis a step straight back or forward gains nothing in |y|.
    {"on the goal axis facing the field, own position fixed 8 s ago, ball behind it: steps back toward the goal line",
     [] { R::apply(G::keeperFixedAgo(-13.8f, 0.0f, 8.0).ball(-13.9f, 0.5f)); },
     G::step(&Skills::walkOmniBackward, 0.3)},
    {"the same facing the goal: steps forward toward the goal line",
     [] { R::apply(G::keeperFixedAgo(-13.8f, 0.0f, 8.0, 180).ball(-13.9f, 0.5f)); },
     G::step(&Skills::walkOmniForward, 0.3)},
    {"goal line, ball behind it 0.1 m to the right, own position fixed 8 s ago: steps right toward the goal centre",
     [] { R::apply(G::keeperFixedAgo(-14.0f, 0.35f, 8.0).ball(-14.5f, 0.25f)); },
     G::step(&Skills::walkOmniRight, 0.5)},
    {"ball ahead at the side with an opponent at it: walks to it",
     [] { R::apply(G::g1(-14.2f, 1.0f).ball(-14.1f, 2.0f).opponent(5, -14.1f, 3.0f)); }, RoleTest::walkToBall},
    {"the goalie itself at a free ball: kicks it at the goal centre",
     [] { R::apply(G::g1(-14.0f, 1.0f).ball(-14.5f, 2.0f)); }, [] { return R::kickToGoal(); }},
    // Only a mislocalised ball lies there (beyond the blocking box by its
    // |y| of 3, so neither blocking nor going home applies); the keeper keeps watching it.
    {"stored ball at (-18.5, 3): waits", [] { R::apply(G::g1(-14.5f, 0).ball(-18.5f, 3.0f)); }, G::act(WAIT)},
};

TEST_F(ShootoutGoalie, KeeperPlayOnScenesWriteNothing)
{
    for (const Row& r : kPlayOnRows)
    {
        SCOPED_TRACE(r.what);
        const auto [got, lines] = written(r.scene, goalie1());
        EXPECT_EQ(lines, "");
        EXPECT_EQ(got, cycle(r.scene, r.expected));
    }
}

TEST_F(ShootoutGoalie, KeeperDivesSilently)
{
    const auto [got, lines] = written(rollingBall(40, 170), goalie1());
    EXPECT_EQ(SwitchRecord::actions().back().action, DIVE_HAND_L) << got.calls;
    EXPECT_EQ(lines, "");
}

// The keeper counts the age of its own position from the last fix on one
// end line, not from the last change: with exact vision a keeper that stands
// still is fixed anew at the same spot every cycle. Two landmarks of
// different ends keep it localised but fix nothing. Goal line, ball ahead to
// its left, 4 s of cycles.
TEST_F(ShootoutGoalie, KeeperTakesTheAgeOfItsPositionFromTheLastEndLineFix)
{
    struct Case
    {
        const char* what;
        bool fixedEachCycle;
        float jitter;
        ActionType last;
        Object lookAt;
    };
    for (const Case& c : {Case{"fixed anew each cycle at the same spot: walks to the ball", true, 0.0f, WALK_OMNI, BALL},
                          Case{"fixed anew each cycle, a little apart: walks to the ball", true, 0.001f, WALK_OMNI, BALL},
                          Case{"localised each cycle but fixed only at the start: it may stand at the front "
                               "limit already; it stands and looks at the far goal",
                               false, 0.0f, WAIT, GOAL_1R}})
    {
        SCOPED_TRACE(c.what);
        std::vector<Scene> scenes;
        for (int i = 0; i <= 200; ++i)
            scenes.push_back([i, &c] {
                apply(SkillScene()
                          .unum(1)
                          .time(10.0 + i * SkillScene::kCycle)
                          .cycle(i)
                          .me(-14.9f, 1.0f + c.jitter * static_cast<float>(i % 2), 0)
                          .positionFixed(c.fixedEachCycle ? 0 : i)
                          .ball(-14.85f, 1.45f));
            });
        run(scenes, {goalie1()});
        EXPECT_EQ(SwitchRecord::actions().back().action, c.last);
        EXPECT_EQ(SwitchRecord::actions().back().obj, c.lookAt);
    }
}

// The far goal's posts are named after the field's ends: on the right side
// the keeper looks at the other end's.
TEST_F(ShootoutGoalie, KeeperOnTheRightLooksForAFixAtItsOwnFarGoal)
{
    cycle([] { R::apply(G::keeperFixedAgo(-14.9f, 1.0f, 4.0).ball(-14.85f, 1.45f)); wm().setTeamSide(TEAM_RIGHT); },
          goalie1());
    EXPECT_EQ(SwitchRecord::actions().back().action, WAIT);
    EXPECT_EQ(SwitchRecord::actions().back().obj, GOAL_1L);
}

// A ball held beside the goal near the give-up limit |y| 2.95 and seen with
// noise: once blocking, the keeper gives up only beyond 3.05, else it would
// turn between the ball and home with each sighting and go nowhere. Keeper
// at (-14.3, 1.0) facing the field, ball at x -14.0; the y of the walk
// target in each cycle.
TEST_F(ShootoutGoalie, KeeperGivesUpASideBallWithHysteresis)
{
    struct Case
    {
        const char* what;
        std::vector<float> ballY;
        std::vector<float> targetY;
    };
    const float home = 0.0f, ball = 2.6f;  // the ball's y clamped to the leash
    const Case cases[] = {
        {"blocking a ball seen at 2.92 and 2.98 in turn", {2.92f, 2.98f, 2.92f, 3.04f, 2.92f},
         {ball, ball, ball, ball, ball}},
        {"blocking, the ball goes beyond 3.05", {2.92f, 3.06f, 2.92f}, {ball, home, ball}},
        {"first seen at 2.96: given up; seen at 2.92: blocked, and held beyond 2.95", {2.96f, 2.92f, 2.99f, 2.96f},
         {home, ball, ball, ball}},
        {"given up, it stays so while the ball lies beyond 2.95", {2.97f, 2.99f, 2.96f}, {home, home, home}},
        {"on the right: held to -3.05", {-2.92f, -2.98f, -3.04f, -3.06f}, {-ball, -ball, -ball, home}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RoleTest::reset();
        for (std::size_t i = 0; i < c.ballY.size(); ++i)
        {
            SCOPED_TRACE(i);
            R::apply(SkillScene().unum(1).cycle(static_cast<int>(i)).me(-14.3f, 1.0f, 0).ball(-14.0f, c.ballY[i]));
            RoleTest::sortLists();
            goalie1()();
            EXPECT_FLOAT_EQ(GetWalkOmniType::instance()->getTargetPos().y(), c.targetY[i]);
        }
    }
}

// Once blocking, the keeper holds only its give-up limits in |y|: a ball
// seen beyond x -13.05 is given up at once, or the keeper would start its
// clear kick out there. Keeper at (-14.3, 1.0) facing the field; one cycle
// with the ball at first, then the next with the ball at second.
TEST_F(ShootoutGoalie, KeeperAfterABlockingCycle)
{
    struct Case
    {
        const char* what;
        salt::Vector3f first;
        salt::Vector3f second;
        Call expected;
    };
    const Case cases[] = {
        {"blocking at x -13.1, the ball at x -13.04: goes home", R::at(-13.1f, 1.0f), R::at(-13.04f, 1.0f), G::home()},
        {"blocking at x -13.1, the ball at x -13.0: goes home", R::at(-13.1f, 1.0f), R::at(-13.0f, 1.0f), G::home()},
        {"blocking at x -13.1, the ball at x -12.96: goes home", R::at(-13.1f, 1.0f), R::at(-12.96f, 1.0f), G::home()},
        {"blocking at x -13.1, the ball stays: kicks it at the goal centre", R::at(-13.1f, 1.0f), R::at(-13.1f, 1.0f),
         [] { return R::kickToGoal(); }},
        // The leash stops the walk at the side limit.
        {"blocking at y 2.9, the ball at y 3.0: still blocks", R::at(-13.5f, 2.9f), R::at(-13.5f, 3.0f),
         [] { return R::walkTo(R::at(-13.5f, 2.6f)); }},
        {"blocking at y -2.9, the ball at y -3.04: still blocks", R::at(-13.5f, -2.9f), R::at(-13.5f, -3.04f),
         [] { return R::walkTo(R::at(-13.5f, -2.6f)); }},
        {"blocking at y 2.9, the ball at y 3.06: goes home", R::at(-13.5f, 2.9f), R::at(-13.5f, 3.06f), G::home()},
        {"blocking at (-13.1, 2.9), the ball at (-13.1, 3.0): still blocks", R::at(-13.1f, 2.9f), R::at(-13.1f, 3.0f),
         [] { return R::walkTo(R::at(-13.4f, 2.6f)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto scene = [](const salt::Vector3f& ball, int i) -> Scene {
            return [=] { R::apply(G::g1(-14.3f, 1.0f).cycle(i).ball(ball.x(), ball.y())); };
        };
        const std::vector<Scene> scenes = {scene(c.first, 0), scene(c.second, 1)};
        const Cycle got = run(scenes, {goalie1()});
        EXPECT_EQ(got, run(scenes, {goalie1(), c.expected}));
    }
}

// The keeper walked by its own requests, facing the field: each cycle moves
// it as that cycle's walk request says, at 0.4 m/s times the request's speed;
// turns and the standing wait leave it where it is.
salt::Vector3f walked(const salt::Vector3f& at, std::size_t from)
{
    const std::vector<SwitchCall>& calls = SwitchRecord::calls();
    bool walks = false;
    WalkOmniPara para;
    for (std::size_t i = from; i < calls.size(); ++i)
    {
        if (calls[i].kind == SwitchCall::WALK_PARA) para = calls[i].walk;
        if (calls[i].kind == SwitchCall::DO_ACTION) walks = calls[i].action == WALK_OMNI;
    }
    if (!walks) return at;
    double ahead = 0, left = 0;
    switch (para.walkType)
    {
    case WALK_OMNI_FORWARD: ahead = 1; break;
    case WALK_OMNI_BACKWARD: ahead = -1; break;
    case WALK_OMNI_LEFT: left = 1; break;
    case WALK_OMNI_RIGHT: left = -1; break;
    // The walk's heading: from its x (to the right) toward its y (forward).
    case WALK_OMNI_INCLINE:
        ahead = std::sin(para.relTheta);
        left = -std::cos(para.relTheta);
        break;
    default: break;
    }
    const double d = 0.4 * std::min(1.0, para.maxSpeed) * SkillScene::kCycle;
    return at + salt::Vector3f(static_cast<float>(ahead * d), static_cast<float>(left * d), 0.0f);
}

// The penalty area less 0.2 m at its front and 0.4 m at its sides (0.1 m
// inside where the keeper counts as out of place).
bool heldIn(const salt::Vector3f& p)
{
    return p.x() <= -13.4 + 1e-4 && std::fabs(p.y()) <= 2.6 + 1e-4;
}

struct Dribble
{
    const char* what;
    // The keeper's world model follows it every cycle, or keeps the first
    // fix (a keeper looking at a ball beside it on its goal line sees no
    // two landmarks of one end).
    bool fixedEachCycle;
    std::function<salt::Vector3f(int)> ball;
    int cycles;
};

const Dribble kDribbles[] = {
    {"dribbled along y 3.0", true,
     [](int i) {
         const float y = std::min(3.0f, 2.2f + 0.01f * static_cast<float>(i)) - 0.06f * std::cos(0.1f * static_cast<float>(i));
         return salt::Vector3f(-13.6f - 0.004f * static_cast<float>(i), y, 0.0f);
     },
     300},
    {"rolled along the goal line past y 3.0, first fix kept", false,
     [](int i) { return salt::Vector3f(-14.35f, 1.6f + 0.006f * static_cast<float>(i), 0.0f); }, 400},
};

// Runs a dribble with the taker 0.4 m behind the ball and the keeper from
// (-14.5, 1.35). Every walk target the keeper asks for (taken back from its
// world model to where it is) and every place it walks to should lie 0.2 m
// inside the area's front and 0.4 m inside its sides; the first that does
// not, or "".
std::string firstStray(const Dribble& d)
{
    RoleTest::reset();
    const salt::Vector3f start(-14.5f, 1.35f, 0.0f);
    salt::Vector3f keeper = start;
    salt::Vector3f target = GetWalkOmniType::instance()->getTargetPos();
    for (int i = 0; i < d.cycles; ++i)
    {
        const salt::Vector3f believed = d.fixedEachCycle ? keeper : start;
        const salt::Vector3f shift = believed - keeper;
        const salt::Vector3f ball = d.ball(i) + shift;
        RoleTest::apply(SkillScene()
                            .unum(1)
                            .time(10.0 + i * SkillScene::kCycle)
                            .cycle(i)
                            .me(believed.x(), believed.y(), 0, d.fixedEachCycle ? 0 : i)
                            .ball(ball.x(), ball.y())
                            .opponent(5, ball.x() + 0.4f, ball.y()));
        RoleTest::sortLists();
        const std::size_t before = SwitchRecord::calls().size();
        ShootoutGoalie::goalie1()();
        const salt::Vector3f asked = GetWalkOmniType::instance()->getTargetPos();
        if (!(asked == target))
        {
            target = asked;
            if (!heldIn(asked - shift))
                return "cycle " + std::to_string(i) + ": target " + ::testing::PrintToString(asked - shift);
        }
        keeper = walked(keeper, before);
        if (!heldIn(keeper)) return "cycle " + std::to_string(i) + ": keeper at " + ::testing::PrintToString(keeper);
    }
    return "";
}

TEST_F(ShootoutGoalie, KeeperWalkedByItsRequestsStaysInItsArea)
{
    for (const Dribble& d : kDribbles)
    {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(firstStray(d), "");
    }
}

} // namespace

