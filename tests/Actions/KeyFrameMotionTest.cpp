/*
 * Tests KeyFrameMotion loaded from small text files and stepped with one execute call per cycle.
 * Each file starts with a row count and a column count. Then come a row of frame start times, a
 * row of frame end times, and one row per joint: its first number is the joint (1..22) and the
 * others are targets in degrees. By the worked numbers, a speed is the degrees still to go divided
 * by the seconds left in the frame, divided by 50. Nothing here feeds the commands back, so a
 * joint angle stays wherever a test set it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Actions/JointCommand.h"
#include "Actions/KeyFrameMotion.h"
#include "MotionTestText.h"
#include "WorldModel/Types.h"
#include "WorldModel/WorldModel.h"

namespace {

class KeyFrameMotionTest : public ::testing::Test
{
protected:
    // A fresh world model for each test keeps an angle set by one test out of another test's
    // speeds.
    void SetUp() override { WorldModel::deleteT(); }
    void TearDown() override { WorldModel::deleteT(); }

    // Reads text (nullptr: no file) as the motion "Probe"; its report goes to readErr.
    std::unique_ptr<KeyFrameMotion> load(const char* text)
    {
        return buildFromFile<KeyFrameMotion>(acts, "Probe.txt", text, readErr, "Probe", acts.dir());
    }

    // Scratch directory that the motion files are written to; load hands its dir() to the motion.
    ScratchActs acts;
    std::string readErr;
};

TEST_F(KeyFrameMotionTest, SingleFrameRunsTwentyFiveCyclesThenEndsAndRestarts)
{
    // One frame from 0 to 0.51 s moves joint 1 (he1) to 10 degrees. At 0.02 s per cycle that is 25
    // cycles, and each one names every joint.
    auto motion = load("3 2\n0 0\n0 0.51\n1 10\n");
    EXPECT_EQ(readErr, "");
    for (int cycle = 0; cycle < 25; ++cycle)
    {
        const std::string text = motion->execute("");
        ASSERT_NE(text, "") << "cycle " << cycle;
        EXPECT_EQ(std::count(text.begin(), text.end(), '('), JID_MAX);
    }
    // After the frame the motion answers "" once, and the next call starts the run over with the
    // first frame's speeds.
    EXPECT_EQ(motion->execute(""), "");
    const std::string restart = motion->execute("");
    EXPECT_EQ(speedOf(restart, "he1"), "0.392157");  // 10 degrees over 0.51 s, / 50
    EXPECT_EQ(speedOf(restart, "he2"), "0");
}

TEST_F(KeyFrameMotionTest, SpeedAimsAtTheFrameEndFromTheCurrentAngle)
{
    // The perceived -20 stays put, since the commands never move it.
    WorldModel::instance()->setJointAngle(JID_LLEG_3, -20.0);
    auto motion = load("3 2\n0 0\n0 1.0\n7 30\n");
    // The first cycle uses 0.02 s of the frame, so the second aims from -20 to 30 over the 0.98 s
    // left.
    motion->execute("");
    EXPECT_EQ(speedOf(motion->execute(""), "lle3"), "1.02041");  // 50 degrees over 0.98 s, / 50
}

TEST_F(KeyFrameMotionTest, MinusThousandHoldsByItsIntegerPart)
{
    // A target whose integer part is -1000 holds the joint at speed 0. A target of -999.5 on joint
    // 3 (lle1) is a real target: -999.5 / 1.0 / 50 = -19.99.
    auto motion = load("5 2\n0 0\n0 1.0\n1 -1000\n2 -1000.5\n3 -999.5\n");
    const std::string text = motion->execute("");
    EXPECT_EQ(speedOf(text, "he1"), "0");
    EXPECT_EQ(speedOf(text, "he2"), "0");
    EXPECT_EQ(speedOf(text, "lle1"), "-19.99");
}

TEST_F(KeyFrameMotionTest, GapBetweenFramesGivesEmptyCyclesAndTheRunGoesOn)
{
    // The frames run 0..0.1 s and 0.2..0.3 s: five cycles of the first, five empty cycles for the
    // gap, then the second frame from cycle 10.
    auto motion = load("3 3\n0 0 0.2\n0 0.1 0.3\n1 10 -10\n");
    std::vector<std::string> texts;
    for (int cycle = 0; cycle < 12; ++cycle) texts.push_back(motion->execute(""));
    for (int cycle = 0; cycle < 5; ++cycle) EXPECT_NE(texts[cycle], "") << cycle;
    for (int cycle = 5; cycle < 10; ++cycle) EXPECT_EQ(texts[cycle], "") << cycle;
    EXPECT_EQ(speedOf(texts[10], "he1"), "-2");  // second frame: -10 degrees over 0.1 s, / 50
    EXPECT_NE(texts[11], "");
}

// One bad file for the parameterized test; name also labels the test instance.
struct BadFile
{
    const char* name;
    const char* text;  // nullptr: no file at all
    bool plays;        // the rest of the file is still played
};

std::ostream& operator<<(std::ostream& os, const BadFile& c) { return os << c.name; }

class MalformedKeyFrameFile : public KeyFrameMotionTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedKeyFrameFile, ReportsOnceAndFinishesWithFiniteText)
{
    const BadFile& c = GetParam();
    auto motion = load(c.text);
    // Whatever the fault is, the load reports it exactly once, naming the file's path.
    expectReportedOnce(readErr, acts.path("Probe.txt"));

    const std::string first = motion->execute("");
    // A file that plays must still finish within 100 cycles and never send nan or inf.
    EXPECT_EQ(first != "", c.plays) << first;
    bool finished = first.empty();
    for (int cycle = 0; cycle < 100 && !finished; ++cycle)
    {
        const std::string text = motion->execute("");
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        finished = text.empty();
    }
    EXPECT_TRUE(finished);
    // Bad joint numbers must not add entries to the name maps of Types.
    EXPECT_EQ(Types::instance()->mStringToJointIDMap.size(), static_cast<std::size_t>(JID_MAX));
    EXPECT_EQ(Types::instance()->mJointIDToStringMap.size(), static_cast<std::size_t>(JID_MAX));
}

// A fault in the header, a time row, a number or the frame times rejects the whole file. Only a
// joint number outside 1..22 drops just its own row and lets the rest play.
INSTANTIATE_TEST_SUITE_P(Files, MalformedKeyFrameFile, ::testing::Values(
    BadFile{"Missing", nullptr, false},
    BadFile{"Empty", "", false},
    BadFile{"HeaderOnly", "3 2\n", false},
    BadFile{"Words", "three two\n", false},
    BadFile{"TooFewRows", "1 2\n0 0\n", false},
    BadFile{"NoFrames", "3 1\n0\n0\n1\n", false},
    BadFile{"NegativeHeader", "-5 -5\n", false},
    BadFile{"HugeFrameCount", "3 2000000000\n0 0\n0 1\n1 5\n", false},
    BadFile{"EndsInTimeRow", "3 3\n0 0 0.5\n0 0.5\n", false},
    BadFile{"EndsInJointRow", "3 2\n0 0\n0 0.5\n1\n", false},
    BadFile{"FewerRowsThanHeader", "10 2\n0 0\n0 0.5\n1 5\n", false},
    BadFile{"NotANumber", "3 2\n0 0\n0 0.5\n1 nan\n", false},
    BadFile{"OutOfRangeNumber", "3 2\n0 0\n0 0.5\n1 1e999\n", false},
    BadFile{"NumberLongerThanAToken",
            "3 2\n0 0\n0 0.5\n1 0.000000000000000000000000000000000000000000000000000000000000000000001\n", false},
    BadFile{"TargetBeyondSinglePrecision", "3 2\n0 0\n0 0.5\n1 1e300\n", false},
    BadFile{"FrameEndsBeforeItStarts", "3 2\n0 0.5\n0 0.4\n1 5\n", false},
    BadFile{"TimesRunBackwards", "3 3\n0 0.5 0.2\n0 0.6 0.7\n1 5 5\n", false},
    BadFile{"LastEndFarAway", "3 2\n0 0\n0 1e30\n1 5\n", false},
    BadFile{"JointZeroSkipped", "4 2\n0 0\n0 0.5\n0 5\n2 5\n", true},
    BadFile{"JointTwentyThreeSkipped", "3 2\n0 0\n0 0.5\n23 5\n", true},
    BadFile{"NegativeJointSkipped", "3 2\n0 0\n0 0.5\n-4 5\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame of 15 ms toward a target at the edge of single precision asks a
// speed beyond it: the joint is sent 0 and named once, the others play.
TEST_F(KeyFrameMotionTest, SpeedBeyondSinglePrecisionIsSentAsZeroAndNamedOnce)
{
    // Clears the once-only memory of reported speeds, so this message is written even if an
    // earlier test already named lle1.
    JointCommand::forgetReportedSpeeds();
    // The frames run 0..0.015 s and 0.015..1 s, with lle1 aiming at 3e38 and he1 at 1.5. In the
    // first cycle lle1 would need 3e38 / 0.015 / 50 = 4e38, which is past single precision.
    auto motion = load("4 3\n0 0 0.015\n0 0.015 1\n3 3e38 3e38\n1 1.5 1.5\n");
    EXPECT_EQ(readErr, "");
    testing::internal::CaptureStderr();
    const std::string text = motion->execute("");
    EXPECT_EQ(speedOf(text, "lle1"), "0");
    EXPECT_EQ(speedOf(text, "he1"), "2");  // 1.5 degrees over 0.015 s, / 50
    EXPECT_EQ(speedOf(motion->execute(""), "lle1"), "6.12245e+36");  // 3e38 over 0.98 s, / 50
    // A third cycle checks that the message is not repeated.
    motion->execute("");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "moveJoint: speed 4e+38 for joint lle1 is not finite or beyond single precision; sent as 0, and "
                   "named only this once\n");
}

TEST_F(KeyFrameMotionTest, SkippedRowLeavesTheOtherJointsPlaying)
{
    // Joint 23 is dropped with a report, while he2 still moves: 5 / 0.5 / 50 = 0.2. he1 is absent
    // from the file and gets 0.
    auto motion = load("4 2\n0 0\n0 0.5\n23 5\n2 5\n");
    EXPECT_EQ(readErr,
              "motion file " + acts.path("Probe.txt") + " has joint number 23 outside 1..22; its row is skipped\n");
    const std::string text = motion->execute("");
    EXPECT_EQ(speedOf(text, "he2"), "0.2");
    EXPECT_EQ(speedOf(text, "he1"), "0");
}

} // namespace
