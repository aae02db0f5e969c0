/*
 * Tests the joint-command text builders the motions share: number formatting, the step-limited
 * speed of moveJointTo, the error each class using it prints for a negative step, and the zeroing
 * and once-per-joint reporting of speeds beyond single precision. It also checks the fix and
 * resetJointShoot texts. HelperAction re-exports Action's protected helpers so the tests can call
 * them directly, and the fixture resets the shared world model, whose joint angles the builders
 * read.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Actions/Action.h"
#include "Actions/ActionSwitchMechanism.h"
#include "Actions/HeadAction.h"
#include "Actions/JointCommand.h"
#include "Actions/KickPosture.h"
#include "WorldModel/WorldModel.h"

namespace {

// Opens the protected helpers of the motion base class.
class HelperAction : public Action
{
public:
    // A do-nothing execute makes the class concrete.
    std::string execute(const std::string&) override { return ""; }
    using Action::fix;
    using Action::moveJoint;
    using Action::moveJointTo;
    using Action::resetJointShoot;
};

class JointCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { WorldModel::deleteT(); }
    void TearDown() override { WorldModel::deleteT(); }
};

struct NumberCase
{
    const char* name;
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.name; }

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, WrittenAsADefaultStream)
{
    std::string out;
    JointCommand::appendNumber(out, GetParam().value);
    EXPECT_EQ(out, GetParam().text);
}

// The form matches a default-formatted stream: six significant digits, an exponent below 1e-4 or
// from 1e6 on, trailing zeros dropped, and a negative zero keeping its sign.
INSTANTIATE_TEST_SUITE_P(Formats, NumberText, ::testing::Values(
    NumberCase{"Zero", 0.0, "0"}, NumberCase{"NegativeZero", -0.0, "-0"},
    NumberCase{"SixDigits", 0.5235987756, "0.523599"}, NumberCase{"SmallExponent", 0.0000123, "1.23e-05"},
    NumberCase{"LargeExponent", 2.5e6, "2.5e+06"}, NumberCase{"JustBelowExponent", 999999.4, "999999"},
    NumberCase{"TenThousandth", 0.0001, "0.0001"}, NumberCase{"NoTrailingZeros", -1.5, "-1.5"},
    NumberCase{"Integer", 40.0, "40"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveToCase
{
    const char* name;
    JointID jid;
    double current, target, maxDelta, kp;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const MoveToCase& c) { return os << c.name; }

class MoveJointTo : public JointCommandTest, public ::testing::WithParamInterface<MoveToCase> {};

TEST_P(MoveJointTo, CommandText)
{
    const MoveToCase& c = GetParam();
    WorldModel::instance()->setJointAngle(c.jid, c.current);
    HelperAction action;
    EXPECT_EQ(action.moveJointTo(c.jid, c.target, c.maxDelta, Kpid(c.kp)), c.text);
}

// The speed is kp × the difference clamped to maxDelta × 0.872665, the FullGain factor: 0.6 × 1 ×
// 0.872665 = 0.523599, and with the difference 20 clamped to 10 the speed is 5.23599. A zero step
// above the target keeps a negative zero.
INSTANTIATE_TEST_SUITE_P(Cases, MoveJointTo, ::testing::Values(
    MoveToCase{"WithinStep", JID_HEAD_1, 0.0, 1.0, 10.0, 0.6, "(he1 0.523599)"},
    MoveToCase{"LimitedToStep", JID_HEAD_1, 0.0, 20.0, 10.0, 0.6, "(he1 5.23599)"},
    MoveToCase{"LimitedDownward", JID_LLEG_3, 30.0, 0.0, 10.0, 0.6, "(lle3 -5.23599)"},
    MoveToCase{"AtTarget", JID_HEAD_1, 12.0, 12.0, 10.0, 0.6, "(he1 0)"},
    MoveToCase{"ZeroStepAboveTarget", JID_HEAD_2, 5.0, 0.0, 0.0, 0.6, "(he2 -0)"},
    MoveToCase{"FullGain", JID_RARM_4, 0.0, 1.0, 10.0, 1.0, "(rae4 0.872665)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JointCommandTest, NegativeStepPrintsTheErrorWithoutLineEndAndHoldsTheJoint)
{
    HelperAction action;
    testing::internal::CaptureStdout();
    // A negative step prints the error with no line end and holds the joint at speed 0.
    const std::string text = action.moveJointTo(JID_HEAD_1, 30.0, -1.0, Kpid(0.6));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Action::moveJointTo Error");
    EXPECT_EQ(text, "(he1 0)");
}

struct OwnerCase
{
    const char* name;
    // Runs one owner's moveJointTo with a negative step and returns the text.
    std::function<std::string()> moveToWithNegativeStep;
    const char* error;
};

std::ostream& operator<<(std::ostream& os, const OwnerCase& c) { return os << c.name; }

class MoveToOwners : public JointCommandTest, public ::testing::WithParamInterface<OwnerCase> {};

// Every user of the shared builder prints the error text of its own kind.
TEST_P(MoveToOwners, NegativeStepPrintsTheOwnersErrorWithoutLineEnd)
{
    testing::internal::CaptureStdout();
    const std::string text = GetParam().moveToWithNegativeStep();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().error);
    EXPECT_EQ(text, "(he1 0)");
}

INSTANTIATE_TEST_SUITE_P(Owners, MoveToOwners, ::testing::Values(
    OwnerCase{"Motion",
              [] { return HelperAction().moveJointTo(JID_HEAD_1, 30.0, -1.0, Kpid(0.6)); },
              "Action::moveJointTo Error"},
    OwnerCase{"KickPosture",
              [] {
                  std::string out;
                  // KickPosture prints the same error text as Action.
                  KickPosture({{JID_HEAD_1, 30.0, -1.0, 1.0}}, 0.6).appendCommand(out, *WorldModel::instance());
                  return out;
              },
              "Action::moveJointTo Error"},
    OwnerCase{"ActionSwitch",
              [] {
                  // An empty motion table is enough to build the switch mechanism for this call.
                  const ActionSwitchMechanism::MotionTable none{};
                  return ActionSwitchMechanism(none).moveJointTo(JID_HEAD_1, 30.0, -1.0, Kpid(0.6));
              },
              "ActionSwitchMechanism::moveJointTo Error"},
    OwnerCase{"HeadControl",
              [] { return HeadAction().moveJointTo(JID_HEAD_1, 30.0, -1.0, Kpid(0.6)); },
              "HeadAction::moveJointTo Error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A speed the server cannot take (its numbers are single precision) is
// sent as 0 and named once per joint, however often it comes.
TEST_F(JointCommandTest, SpeedBeyondTheServersRangeIsSentAsZeroAndNamedOncePerJoint)
{
    // Clears which joints have been reported, so this test's first out-of-range speed on each
    // joint is named.
    JointCommand::forgetReportedSpeeds();
    HelperAction action;
    // Float max itself is sent, but the next double above it is not.
    const double kFloatMax = std::numeric_limits<float>::max();
    const struct
    {
        JointID jid;
        double speed;
        const char* sent;
        bool named;
    } rows[] = {
        {JID_LARM_2, std::numeric_limits<double>::quiet_NaN(), "(lae2 0)", true},
        {JID_LARM_2, std::numeric_limits<double>::infinity(), "(lae2 0)", false},
        {JID_LARM_2, 4e38, "(lae2 0)", false},
        {JID_LARM_2, 1.5, "(lae2 1.5)", false},
        {JID_LLEG_1, -4.5e38, "(lle1 0)", true},
        {JID_LLEG_1, -1e300, "(lle1 0)", false},
        {JID_RLEG_1, kFloatMax, "(rle1 3.40282e+38)", false},
        {JID_RLEG_1, -kFloatMax, "(rle1 -3.40282e+38)", false},
        {JID_RLEG_1, std::nextafter(kFloatMax, 1e300), "(rle1 0)", true},
        {JID_HEAD_1, 1e-300, "(he1 1e-300)", false},
    };
    for (const auto& row : rows)
    {
        testing::internal::CaptureStderr();
        EXPECT_EQ(action.moveJoint(row.jid, row.speed), row.sent);
        const std::string err = testing::internal::GetCapturedStderr();
        // Characters 1 to 4 of the sent text are the joint name, e.g. "lae2".
        const std::string name = std::string(row.sent).substr(1, 4);
        // A report starts with "moveJoint: speed " and names the joint; NaN, infinity and 4e38 on
        // lae2 give only the first report.
        EXPECT_EQ(err.find("moveJoint: speed ") == 0 && err.find(name) != std::string::npos, row.named)
            << row.sent << " " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), row.named ? 1 : 0) << err;
    }
}

// Every number the player computes passes one check: a value the server
// cannot take is written 0 and reported false.
TEST(JointCommandNumber, OnlyFiniteSinglePrecisionNumbersAreWritten)
{
    // Here appendNumber returns false exactly when it writes 0 in place of the value; -0.0 is a
    // real number, so it returns true.
    const std::pair<double, const char*> rows[] = {
        {3.4028234663852886e38, "3.40282e+38"}, {3.4028236e38, "0"}, {-1e39, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"}, {-std::numeric_limits<double>::infinity(), "0"},
        {0.5235987756, "0.523599"}, {-0.0, "-0"},
    };
    for (const auto& [value, text] : rows)
    {
        std::string out;
        EXPECT_EQ(JointCommand::appendNumber(out, value), std::string(text) != "0") << value;
        EXPECT_EQ(out, text) << value;
    }
}

TEST_F(JointCommandTest, FixListsEveryEffectorInJointOrder)
{
    HelperAction action;
    // Fix sends speed 0 to all 22 effectors in joint-ID order: the head, then left and right legs
    // joint by joint, then left and right arms.
    EXPECT_EQ(action.fix(), "(he1 0)(he2 0)(lle1 0)(rle1 0)(lle2 0)(rle2 0)(lle3 0)(rle3 0)(lle4 0)(rle4 0)"
                            "(lle5 0)(rle5 0)(lle6 0)(rle6 0)(lae1 0)(rae1 0)(lae2 0)(rae2 0)(lae3 0)(rae3 0)"
                            "(lae4 0)(rae4 0)");
}

TEST_F(JointCommandTest, ResetJointShootBringsTheLowerArmsBackTwiceAsFast)
{
    for (int j = 0; j < JID_MAX; ++j) WorldModel::instance()->setJointAngle(static_cast<JointID>(j), 40.0);
    HelperAction action;
    const std::string fixText = action.fix();
    // resetJointShoot(10) appends −angle / 10 for each joint after the fix text, so −40 / 10 = −4,
    // and twice that, −8, for lae4 and rae4.
    const std::string text = action.resetJointShoot(10);
    ASSERT_EQ(text.compare(0, fixText.size(), fixText), 0);
    EXPECT_EQ(text.substr(fixText.size()),
              "(he1 -4)(he2 -4)(lle1 -4)(rle1 -4)(lle2 -4)(rle2 -4)(lle3 -4)(rle3 -4)(lle4 -4)(rle4 -4)"
              "(lle5 -4)(rle5 -4)(lle6 -4)(rle6 -4)(lae1 -4)(rae1 -4)(lae2 -4)(rae2 -4)(lae3 -4)(rae3 -4)"
              "(lae4 -8)(rae4 -8)");
}

} // namespace
