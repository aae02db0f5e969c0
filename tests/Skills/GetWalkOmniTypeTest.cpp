/*
 * Tests how the walk chooser's setTargetPos turns a target, given as a point or as a world object,
 * into a WalkOmniPara with walk type, relTheta, maxSpeed, holdZthe and moveZthe. The chooser is a
 * singleton whose latches (far or near mode, far turn, ahead, behind) carry over between calls, so
 * table cases replay earlier aims before the checked call. Other tables check that targets out of
 * range or with a non-finite x or y fall back to the ball, printing the message of the form used,
 * that z alone never matters, and that low confidence keeps the last distance, bearing or target.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "salt/gmath.h"
#include "Skills/GetWalkOmniType.h"
#include "support/SkillScene.h"
#include "support/SkillTest.h"

namespace {

// Non-finite inputs for the target and height tables.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// Exact stdout text expected from the point form and the object form when a target is refused.
const char* const kPointMessage = "TargetPos ERROR!!!!!!!!!!!!\n";
const char* const kObjectMessage = "TargetObjPos ERROR!!!!!!!!!!!!\n";

// A target straight along +x from me at the origin, with my heading set to
// minus the bearing, so that distance and bearing are exact.
struct Aim
{
    // Metres from the robot along +x.
    float distance;
    double bearing;
    bool slow = false;
};

WalkOmniPara walkTo(const Aim& aim)
{
    // The target lies at world angle 0, so a heading of -bearing makes its relative bearing
    // exactly bearing. Example: a bearing of 100 gives heading -100, with the target 100 degrees
    // to the left.
    SkillScene().me(0, 0, -aim.bearing).apply();
    return GetWalkOmniType::instance()->setTargetPos(salt::Vector3f(aim.distance, 0, 0), aim.slow);
}

// Converts degrees to radians, the unit of the relTheta and holdZthe fields.
double deg(double d) { return salt::gDegToRad(d); }

struct WalkTypeCase
{
    const char* name;
    // Replayed in order on the same chooser to set its latches.
    std::vector<Aim> before;  // earlier calls that set the latches
    Aim aim;
    WalkOmniType type;
    double speed;
    // Expected holdZthe in degrees; positive for a target to the left, except in backward walks.
    double holdDeg;
};

std::ostream& operator<<(std::ostream& os, const WalkTypeCase& c) { return os << c.name; }

// Mode: beyond 2 m is far with the latch clear, and 2.0 m itself is near. Far mode lasts down to
// 1.5 m; below that, the call that sees it is still far and the next call is near.
class WalkTypeRules : public SkillTest, public ::testing::WithParamInterface<WalkTypeCase> {};

TEST_P(WalkTypeRules, Request)
{
    const WalkTypeCase& c = GetParam();
    // Near rules: up to 5 degrees walk forward, at 6 hold ±5, and at 10 incline unless the ahead
    // latch is set by a bearing of 0. That latch holds at 15; 16 clears it but still walks
    // forward. Backward walks from 160 hold -5 up to 174 and none from 175; 150 inclines unless
    // the behind latch is set, and 139 clears it. The ahead latch carries one behind bearing
    // forward and clears the behind latch.
    for (const Aim& earlier : c.before) walkTo(earlier);
    const WalkOmniPara para = walkTo(c.aim);
    EXPECT_EQ(para.walkType, c.type);
    // relTheta is the bearing in radians shifted by π/2, so a target straight ahead gives π/2.
    EXPECT_DOUBLE_EQ(para.relTheta, deg(c.aim.bearing) + salt::gPI / 2);
    // With slow set, the speed equals the distance at 0.3 and 0.5 m, stays unchanged at 3 m, and
    // never rises above the rule's speed (0.6 at 1.6 m in far mode).
    EXPECT_NEAR(para.maxSpeed, c.speed, 1e-6);
    EXPECT_DOUBLE_EQ(para.holdZthe, deg(c.holdDeg));
    // No case asks for turning while walking.
    EXPECT_EQ(para.moveZthe, 0.0);
}

// Bearing 100 walks inclined near and turns far; bearing 50 walks inclined
// near and forward at 0.6 far.
INSTANTIATE_TEST_SUITE_P(Table, WalkTypeRules, ::testing::Values(
    // Far or near.
    WalkTypeCase{"TwoMetresLatchClearIsNear", {}, {2.0f, 100}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"JustBeyondTwoMetresIsFar", {}, {2.01f, 100}, WALK_OMNI_TURN_L, 1.0, 0},
    WalkTypeCase{"OneAndAHalfInFarModeStaysFar", {{3, 50}}, {1.5f, 50}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"OneAndAHalfKeepsTheLatch", {{3, 50}, {1.5f, 50}}, {1.5f, 50}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"BelowOneAndAHalfThisCallFar", {{3, 50}}, {1.49f, 50}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"BelowOneAndAHalfNextCallNear", {{3, 50}, {1.49f, 50}}, {1.49f, 50}, WALK_OMNI_INCLINE, 1.0, 0},
    // Far rules.
    WalkTypeCase{"FarBearingZero", {}, {5, 0}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"FarEightHasNoHold", {}, {5, 8}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"FarNineHolds", {}, {5, 9}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"FarMinusNineHoldsRight", {}, {5, -9}, WALK_OMNI_FORWARD, 1.0, -5},
    WalkTypeCase{"FarFifteenIsNotAhead", {}, {5, 15}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"FarEightySixWalks", {}, {5, 86}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"FarMinusFiftyWalks", {}, {5, -50}, WALK_OMNI_FORWARD, 0.6, -7},
    WalkTypeCase{"FarEightySevenTurnsLeft", {}, {5, 87}, WALK_OMNI_TURN_L, 1.0, 0},
    WalkTypeCase{"FarMinusEightySevenTurnsRight", {}, {5, -87}, WALK_OMNI_TURN_R, 1.0, 0},
    WalkTypeCase{"TurnCarriesPreviousSpeedAndHold", {{5, 50}}, {5, 87}, WALK_OMNI_TURN_L, 0.6, 7},
    WalkTypeCase{"TurnCarriesPreviousForwardHold", {{5, 10}}, {5, -87}, WALK_OMNI_TURN_R, 1.0, 5},
    WalkTypeCase{"FarTurnHoldsAtFifty", {{5, 87}}, {5, 50}, WALK_OMNI_TURN_L, 1.0, 0},
    WalkTypeCase{"FarTurnHoldsAtFifteen", {{5, 87}, {5, 50}}, {5, 15}, WALK_OMNI_TURN_L, 1.0, 0},
    WalkTypeCase{"FarTurnEndsBelowFifteen", {{5, 87}, {5, 50}}, {5, 14}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"FarTurnEndedWalksAtFifty", {{5, 87}, {5, 14}}, {5, 50}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"FarTurnResumesAfterNearMode", {{5, 87}, {1, 50}, {1, 50}}, {5, 50}, WALK_OMNI_TURN_L, 1.0, 0},
    WalkTypeCase{"FarTurnBySignOfBearing", {{5, 87}}, {5, -50}, WALK_OMNI_TURN_R, 1.0, 0},
    // Near rules.
    WalkTypeCase{"NearBearingZero", {}, {1, 0}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"NearFiveHasNoHold", {}, {1, 5}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"NearSixHolds", {}, {1, 6}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"NearMinusSixHoldsRight", {}, {1, -6}, WALK_OMNI_FORWARD, 1.0, -5},
    WalkTypeCase{"NearTenWithoutAheadLatchInclines", {}, {1, 10}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"NearTenWithAheadLatchWalksForward", {{1, 0}}, {1, 10}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"NearFifteenKeepsAheadLatch", {{1, 0}, {1, 15}}, {1, 10}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"NearSixteenClearsLatchButWalksForward", {{1, 0}}, {1, 16}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"NearAfterSixteenTenInclines", {{1, 0}, {1, 16}}, {1, 10}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"NearOneFiftyWithoutBehindLatchInclines", {}, {1, 150}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"NearOneFiftyWithBehindLatchWalksBack", {{1, 160}}, {1, 150}, WALK_OMNI_BACKWARD, 1.0, -5},
    WalkTypeCase{"NearOneSixtyWalksBack", {}, {1, 160}, WALK_OMNI_BACKWARD, 1.0, -5},
    WalkTypeCase{"NearMinusOneSixtyHoldsLeft", {}, {1, -160}, WALK_OMNI_BACKWARD, 1.0, 5},
    WalkTypeCase{"NearOneSeventyFourHolds", {}, {1, 174}, WALK_OMNI_BACKWARD, 1.0, -5},
    WalkTypeCase{"NearOneSeventyFiveHasNoHold", {}, {1, 175}, WALK_OMNI_BACKWARD, 1.0, 0},
    WalkTypeCase{"NearOneEightyHasNoHold", {}, {1, 180}, WALK_OMNI_BACKWARD, 1.0, 0},
    WalkTypeCase{"NearOneThirtyNineClearsLatchButWalksBack", {{1, 160}}, {1, 139}, WALK_OMNI_BACKWARD, 1.0, -5},
    WalkTypeCase{"NearAfterOneThirtyNineOneFiftyInclines", {{1, 160}, {1, 139}}, {1, 150}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"AheadLatchTakesABearingBehindOnce", {{1, 160}, {1, 0}}, {1, 150}, WALK_OMNI_FORWARD, 1.0, 5},
    WalkTypeCase{"AheadLatchClearedTheBehindLatch", {{1, 160}, {1, 0}, {1, 150}}, {1, 150}, WALK_OMNI_INCLINE, 1.0, 0},
    WalkTypeCase{"NearInclineAfterFarWalkHasNoHold", {{5, 50}, {1, 50}}, {1, 50}, WALK_OMNI_INCLINE, 1.0, 0},
    // Slowing down over the last metre.
    WalkTypeCase{"SlowAtPointThreeMetres", {}, {0.3f, 0, true}, WALK_OMNI_FORWARD, 0.3, 0},
    WalkTypeCase{"NotSlowAtPointThreeMetres", {}, {0.3f, 0, false}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"SlowAtThreeMetresKeepsFullSpeed", {}, {3, 0, true}, WALK_OMNI_FORWARD, 1.0, 0},
    WalkTypeCase{"SlowAtThreeMetresKeepsRuleSpeed", {}, {3, 50, true}, WALK_OMNI_FORWARD, 0.6, 7},
    WalkTypeCase{"SlowBelowRuleSpeed", {}, {0.5f, 0, true}, WALK_OMNI_FORWARD, 0.5, 0},
    WalkTypeCase{"SlowNotAboveRuleSpeed", {{3, 50}}, {1.6f, 50, true}, WALK_OMNI_FORWARD, 0.6, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Range checks, in both forms, and targets that are not finite.
struct TargetCase
{
    const char* name;
    salt::Vector3f target;
    // The stored target becomes the ball, and relTheta follows the ball's bearing.
    bool toBall;       // the ball is walked to instead
    bool reported;     // the form's message is printed
};

std::ostream& operator<<(std::ostream& os, const TargetCase& c) { return os << c.name; }

// An off-axis ball position, so the fallback's relTheta differs from that of any target in the
// table.
const salt::Vector3f kBall(3.0f, -2.0f, 0.04f);

// Accepted range is |x| ≤ 17 and |y| ≤ 12, while z of 50 is accepted. 12.01, 17.01, a NaN or an
// infinite x or y falls back to the ball with the message. An all-NaN target gives the ball
// without any message.
class WalkTarget : public SkillTest, public ::testing::WithParamInterface<TargetCase>
{
protected:
    void check(const WalkOmniPara& para, const std::string& out, const char* message) const
    {
        const TargetCase& c = GetParam();
        const GetWalkOmniType& wt = *GetWalkOmniType::instance();
        // The message must be printed exactly when the case expects it, and nothing else may be
        // printed.
        EXPECT_EQ(out, c.reported ? message : "");
        if (c.toBall)
        {
            EXPECT_EQ(wt.getTargetPos(), kBall);
            EXPECT_DOUBLE_EQ(para.relTheta,
                             deg(WorldModel::instance()->getBodyRelAngle(kBall)) + salt::gPI / 2);
        }
        else
        {
            EXPECT_EQ(wt.getTargetPos(), c.target);
        }
        // Whatever path was taken, the request must not carry NaN or infinity.
        EXPECT_TRUE(std::isfinite(para.relTheta) && std::isfinite(para.maxSpeed));
    }
};

TEST_P(WalkTarget, PointForm)
{
    SkillScene().me(1, 1, 20).ball(kBall.x(), kBall.y()).apply();
    // Capturing starts just before the call, so only its own output is compared.
    testing::internal::CaptureStdout();
    const WalkOmniPara para = GetWalkOmniType::instance()->setTargetPos(GetParam().target, false);
    check(para, testing::internal::GetCapturedStdout(), kPointMessage);
}

TEST_P(WalkTarget, ObjectForm)
{
    SkillScene().me(1, 1, 20).ball(kBall.x(), kBall.y()).apply();
    // Confidence 10 makes the object's written position count as seen, so the range checks apply
    // to it.
    WorldModel::instance()->mutableObjectVision(OPPONENT_5).globalPos = GetParam().target;
    SkillScene::setGlobalConfidence(OPPONENT_5, 10.0);
    testing::internal::CaptureStdout();
    const WalkOmniPara para = GetWalkOmniType::instance()->setTargetPos(OPPONENT_5, false);
    check(para, testing::internal::GetCapturedStdout(), kObjectMessage);
}

INSTANTIATE_TEST_SUITE_P(Table, WalkTarget, ::testing::Values(
    TargetCase{"YTwelve", {0, 12, 0}, false, false},
    TargetCase{"YMinusTwelve", {0, -12, 0}, false, false},
    TargetCase{"YTwelvePointZeroOne", {0, 12.01f, 0}, true, true},
    TargetCase{"YMinusTwelvePointZeroOne", {0, -12.01f, 0}, true, true},
    TargetCase{"XSeventeen", {17, 0, 0}, false, false},
    TargetCase{"XMinusSeventeen", {-17, 0, 0}, false, false},
    TargetCase{"XSeventeenPointZeroOne", {17.01f, 0, 0}, true, true},
    TargetCase{"XMinusSeventeenPointZeroOne", {-17.01f, 0, 0}, true, true},
    TargetCase{"HighZIsNoRangeError", {1, 1, 50}, false, false},
    TargetCase{"NaNX", {kNaN, 0, 0}, true, true},
    TargetCase{"InfiniteY", {0, kInf, 0}, true, true},
    TargetCase{"MinusInfiniteX", {-kInf, 0, 0}, true, true},
    TargetCase{"TwoNaN", {kNaN, kNaN, 0}, true, true},
    TargetCase{"AllNaNIsTheBall", {kNaN, kNaN, kNaN}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Only x and y reach the request: a target whose z alone is not finite gives
// the request of the same target at z 0, without a message; one whose x or y
// is not finite is refused for the ball, whatever z.
struct HeightCase
{
    const char* name;
    salt::Vector3f target;
    bool refused;
};

std::ostream& operator<<(std::ostream& os, const HeightCase& c) { return os << c.name; }

class WalkTargetHeight : public SkillTest, public ::testing::WithParamInterface<HeightCase>
{
protected:
    struct Outcome
    {
        WalkOmniPara para;
        salt::Vector3f target;
        std::string printed;
    };

    // One slow request from a fresh chooser, me at (1, 1) heading 20 degrees:
    // distance and bearing both shape it.
    static Outcome requestFor(const salt::Vector3f& target, bool objectForm)
    {
        // Each request starts from a fresh chooser, so the reference request and the checked one
        // begin from identical latches.
        deleteSkillSingletons();
        SkillScene().me(1, 1, 20).ball(kBall.x(), kBall.y()).apply();
        WorldModel::instance()->mutableObjectVision(OPPONENT_5).globalPos = target;
        SkillScene::setGlobalConfidence(OPPONENT_5, 10.0);
        GetWalkOmniType& wt = *GetWalkOmniType::instance();
        testing::internal::CaptureStdout();
        // Slow, so the distance also enters maxSpeed, and any difference in x or y would show in
        // the speed as well.
        const WalkOmniPara para = objectForm ? wt.setTargetPos(OPPONENT_5, true) : wt.setTargetPos(target, true);
        return {para, wt.getTargetPos(), testing::internal::GetCapturedStdout()};
    }

    static void expectAsAtGroundLevel(bool objectForm, const char* message)
    {
        const HeightCase& c = GetParam();
        // A refused target must match a plain request to the ball; an accepted one must match the
        // same x and y at z 0.
        const salt::Vector3f reference = c.refused ? kBall : salt::Vector3f(c.target.x(), c.target.y(), 0.0f);
        const Outcome want = requestFor(reference, objectForm);
        // The reference request must not print anything itself, or the comparison below would
        // prove nothing.
        ASSERT_EQ(want.printed, "");
        const Outcome got = requestFor(c.target, objectForm);
        EXPECT_EQ(got.printed, c.refused ? message : "");
        // Exact equality, not tolerance: a non-finite z must not change any bit of the request.
        EXPECT_EQ(got.target.x(), want.target.x());
        EXPECT_EQ(got.target.y(), want.target.y());
        EXPECT_EQ(got.para.walkType, want.para.walkType);
        EXPECT_EQ(got.para.relTheta, want.para.relTheta);
        EXPECT_EQ(got.para.holdZthe, want.para.holdZthe);
        EXPECT_EQ(got.para.moveZthe, want.para.moveZthe);
        EXPECT_EQ(got.para.maxSpeed, want.para.maxSpeed);
        EXPECT_TRUE(std::isfinite(got.para.relTheta) && std::isfinite(got.para.maxSpeed));
    }
};

TEST_P(WalkTargetHeight, PointForm) { expectAsAtGroundLevel(false, kPointMessage); }

TEST_P(WalkTargetHeight, ObjectForm) { expectAsAtGroundLevel(true, kObjectMessage); }

INSTANTIATE_TEST_SUITE_P(Table, WalkTargetHeight, ::testing::Values(
    HeightCase{"NaNZ", {1.5f, 1.3f, kNaN}, false},
    HeightCase{"InfiniteZ", {1.5f, 1.3f, kInf}, false},
    HeightCase{"MinusInfiniteZ", {1.5f, 1.3f, -kInf}, false},
    HeightCase{"FiniteHighZ", {1.5f, 1.3f, 50}, false},
    HeightCase{"NaNXFiniteZ", {kNaN, 1.3f, 0}, true},
    HeightCase{"NaNXNaNZ", {kNaN, 1.3f, kNaN}, true},
    HeightCase{"NaNYInfiniteZ", {1.5f, kNaN, kInf}, true},
    HeightCase{"InfiniteXNaNZ", {kInf, 1.3f, kNaN}, true},
    HeightCase{"MinusInfiniteYNaNZ", {1.5f, -kInf, kNaN}, true}),
    [](const auto& info) { return std::string(info.param.name); });

class WalkTypeStale : public SkillTest {};

// Without a fresh own position the last distance and bearing drive the rules.
TEST_F(WalkTypeStale, LowOwnConfidenceKeepsDistanceAndBearing)
{
    GetWalkOmniType& wt = *GetWalkOmniType::instance();
    SkillScene().me(0, 0, 0).apply();
    // 5 m straight ahead with fresh confidence sets far mode and a bearing of 0.
    const WalkOmniPara first = wt.setTargetPos(salt::Vector3f(5, 0, 0), false);
    // Same pose with a low own confidence: the next call stores its target but keeps the last
    // distance and bearing.
    SkillScene().me(0, 0, 0, 1).apply();
    const WalkOmniPara stale = wt.setTargetPos(salt::Vector3f(-3, 0, 0), false);
    EXPECT_EQ(wt.getTargetPos(), salt::Vector3f(-3, 0, 0));
    // Distance 5 and bearing 0 are kept, which gives forward at full speed and the same relTheta
    // as the first call.
    EXPECT_EQ(stale.walkType, WALK_OMNI_FORWARD);
    EXPECT_DOUBLE_EQ(stale.relTheta, first.relTheta);
    EXPECT_DOUBLE_EQ(stale.maxSpeed, 1.0);

    SkillScene().me(0, 0, 0).apply();
    // Now (-3, 0) lies at 180 degrees; in far mode that is at least 87, so the chooser turns, to
    // the left because the bearing is positive.
    EXPECT_EQ(wt.setTargetPos(salt::Vector3f(-3, 0, 0), false).walkType, WALK_OMNI_TURN_L)
        << "a fresh position takes the bearing of 180 degrees";
}

TEST_F(WalkTypeStale, FreshMeansConfidenceOfAtLeastNinePointNineNineNineNineNine)
{
    GetWalkOmniType& wt = *GetWalkOmniType::instance();
    SkillScene().me(0, 0, 0).apply();
    wt.setTargetPos(salt::Vector3f(5, 0, 0), true);
    WorldModel& wm = *WorldModel::instance();
    // One step below 9.99999 is stale, so the 0.5 m target is still treated as 5 m away and the
    // slow cap does not apply.
    SkillScene::setGlobalConfidence(wm.getMyObject(), std::nextafter(9.99999, 0.0));
    ASSERT_LT(wm.getGlobalConfidence(), 9.99999);
    EXPECT_DOUBLE_EQ(wt.setTargetPos(salt::Vector3f(0.5f, 0, 0), true).maxSpeed, 1.0) << "still 5 m away";
    SkillScene::setGlobalConfidence(wm.getMyObject(), 9.99999);
    ASSERT_EQ(wm.getGlobalConfidence(), 9.99999);
    // At exactly 9.99999 the position is fresh: a slow target at 0.5 m gives 0.5.
    EXPECT_DOUBLE_EQ(wt.setTargetPos(salt::Vector3f(0.5f, 0, 0), true).maxSpeed, 0.5);
}

struct StaleObjectCase
{
    const char* name;
    bool pointFirst;      // the earlier call used the point form
    bool earlierCall;     // there was an earlier call at all
    salt::Vector3f kept;  // the target after the low-confidence call
};

std::ostream& operator<<(std::ostream& os, const StaleObjectCase& c) { return os << c.name; }

class WalkTypeStaleObject : public SkillTest, public ::testing::WithParamInterface<StaleObjectCase> {};

// An object whose position is not fresh leaves the target of the last call,
// whichever form set it.
TEST_P(WalkTypeStaleObject, KeepsTheLastTarget)
{
    const StaleObjectCase& c = GetParam();
    GetWalkOmniType& wt = *GetWalkOmniType::instance();
    // Teammate 2 first stands at (-4, 3) with a fresh position.
    SkillScene().me(0, 0, 0).teammate(2, -4, 3).apply();
    if (c.earlierCall && c.pointFirst) wt.setTargetPos(salt::Vector3f(4, 1, 0), false);
    if (c.earlierCall && !c.pointFirst) wt.setTargetPos(TEAMMATE_2, false);
    // Moved to (6, -6) at confidence 9.98, below the freshness gate, so the object form must
    // ignore this position.
    SkillScene().me(0, 0, 0).teammate(2, 6, -6).apply();
    SkillScene::setGlobalConfidence(TEAMMATE_2, 9.98);
    wt.setTargetPos(TEAMMATE_2, false);
    // Kept is the point form's (4, 1, 0), the earlier object target (-4, 3, 0), or the origin when
    // there was no earlier call.
    EXPECT_EQ(wt.getTargetPos(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, WalkTypeStaleObject, ::testing::Values(
    StaleObjectCase{"AfterPointForm", true, true, {4, 1, 0}},
    StaleObjectCase{"AfterObjectForm", false, true, {-4, 3, 0}},
    StaleObjectCase{"FirstCallKeepsOrigin", false, false, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
