/*
 * Tests GetUpBack, which first spends kApproachCycles calls driving every joint from its reported
 * angle toward a target, then sends one stored command line per call. After the last stored line
 * it makes a finishing call that prints a message to stdout and returns empty text, then begins
 * again. The fixture writes the motion file into a scratch folder, builds the motion from it, and
 * keeps the loader's reports in readErr; the world model is reset around each test. Parameterised
 * cases feed faulty files and check both the exact report for each fault and which lines are still
 * sent.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Actions/GetUpBack.h"
#include "Actions/JointCommand.h"
#include "Actions/MotionFiles.h"
#include "MotionTestText.h"
#include "WorldModel/WorldModel.h"

namespace {

const char* const kFinish = "*********getupback finish************\n";

class GetUpBackTest : public ::testing::Test
{
protected:
    void SetUp() override { WorldModel::deleteT(); }
    void TearDown() override { WorldModel::deleteT(); }

    // Builds the motion; nullptr text: no file.
    std::unique_ptr<GetUpBack> load(const char* text)
    {
        // readErr receives the build's reports, which the tests compare with the expected text.
        return buildFromFile<GetUpBack>(acts, "GetUpBack.txt", text, readErr, acts.dir());
    }
    static void approach(GetUpBack& motion)
    {
        // Every approach call starts with the head command, so only the leading text is compared.
        for (int cycle = 0; cycle < GetUpBack::kApproachCycles; ++cycle)
            ASSERT_EQ(motion.execute("").compare(0, 5, " (he1"), 0) << "cycle " << cycle;
    }
    static std::string finishCall(GetUpBack& motion)
    {
        // A finishing call is recognised by its stdout message; the caller checks the text it
        // returns.
        testing::internal::CaptureStdout();
        const std::string text = motion.execute("");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), kFinish);
        return text;
    }
    // Many faults are checked only as one report line naming the file.
    void expectOneLineNamingTheFile() const { expectReportedOnce(readErr, acts.path("GetUpBack.txt")); }

    ScratchActs acts;
    std::string readErr;
};

TEST_F(GetUpBackTest, ApproachThenStoredLinesThenFinishAndRestart)
{
    // Comment lines, blank lines, a line starting with a space and a line not starting with '('
    // are all passed over without a report, and the CRLF is stripped from "(he1 2)".
    auto motion = load("# comment\n(he1 1)(he2 1)\n\n (he1 9)\n(he1 2)\r\nnot a command\n(he1 3)");
    EXPECT_EQ(readErr, "");
    approach(*motion);
    // The argument given to execute does not change which line is sent.
    EXPECT_EQ(motion->execute("start"), "(he1 1)(he2 1)");
    EXPECT_EQ(motion->execute("end"), "(he1 2)");
    EXPECT_EQ(motion->execute(""), "(he1 3)");
    EXPECT_EQ(finishCall(*motion), "");  // the fortieth call
    // After the finishing call, a new approach begins.
    approach(*motion);
}

TEST_F(GetUpBackTest, ApproachTextFromTheLyingPosture)
{
    auto motion = load("");
    // From the default angles, the first call sends one speed per joint, spaced this way with a
    // space at both ends.
    EXPECT_EQ(motion->execute(""),
              " (he1 0)  (he2 0)  (rae1 -6.66667)  (rae2 0.416667)  (rae3 0)  (rae4 0)  (lae1 -6.66667)"
              "  (lae2 -0.416667)  (lae3 0)  (lae4 0)  (rle1 0)  (rle2 0)  (rle3 0.833333)  (rle4 0)"
              "  (rle5 -0.478333)  (rle6 0)  (lle1 0)  (lle2 0)  (lle3 0.833333)  (lle4 0)  (lle5 -0.478333)"
              "  (lle6 0) ");
}

TEST_F(GetUpBackTest, ApproachSpeedIsThreeTimesTheShareOfTheCyclesLeft)
{
    auto motion = load("");
    WorldModel::instance()->setJointAngle(JID_HEAD_1, -36.0);
    // The speed is 3 × (target − angle) / cycles left: at -36 degrees with 36 cycles left, the
    // head gets 3 × 36 / 36 = 3.
    EXPECT_EQ(motion->execute("").compare(0, 9, " (he1 3) "), 0);
    for (int cycle = 1; cycle < 35; ++cycle) motion->execute("");
    WorldModel::instance()->setJointAngle(JID_HEAD_1, 1.0);
    // On the last approach call one cycle is left, so from 1 degree the head gets 3 × (0 − 1) / 1
    // = −3.
    EXPECT_EQ(motion->execute("").compare(0, 10, " (he1 -3) "), 0);
    // That was the 36th call, so this one finishes.
    EXPECT_EQ(finishCall(*motion), "");
}

TEST_F(GetUpBackTest, MissingFileIsReportedAndTheGetUpOnlyApproaches)
{
    // nullptr writes no file, so the load reports it and no line is stored.
    auto motion = load(nullptr);
    expectOneLineNamingTheFile();
    approach(*motion);
    EXPECT_EQ(finishCall(*motion), "");
}

TEST_F(GetUpBackTest, AtMostOneHundredLinesAreStored)
{
    std::string text;
    // All 150 lines are sound; only the first kMaxLines (100) are kept, and the excess is reported
    // once.
    for (int n = 0; n < 150; ++n) text += "(he1 " + std::to_string(n) + ")\n";
    auto motion = load(text.c_str());
    expectOneLineNamingTheFile();
    approach(*motion);
    for (std::size_t n = 0; n < GetUpBack::kMaxLines; ++n)
        ASSERT_EQ(motion->execute(""), "(he1 " + std::to_string(n) + ")");
    EXPECT_EQ(finishCall(*motion), "");
}

// A sound command line of length characters (at least 8).
std::string commandLineOfLength(std::size_t length)
{
    // "(he1 0." is seven characters; with length − 8 zeros and ")" the line is exactly length
    // characters long.
    return "(he1 0." + std::string(length - 8, '0') + ")";
}

TEST_F(GetUpBackTest, OverlongLineEndsReadingAndKeepsTheLinesBefore)
{
    const std::string longest = commandLineOfLength(MotionFiles::kMaxCommandLineLength);
    const std::string text =
        longest + "\n(he1 1)\n" + commandLineOfLength(MotionFiles::kMaxCommandLineLength + 1) + "\n(he1 2)\n";
    auto motion = load(text.c_str());
    expectOneLineNamingTheFile();
    approach(*motion);
    EXPECT_EQ(motion->execute(""), longest);
    EXPECT_EQ(motion->execute(""), "(he1 1)");
    EXPECT_EQ(finishCall(*motion), "");
}

// A first line over the longest length ends the reading; the file was read
// but leaves no line, and says so.
TEST_F(GetUpBackTest, OverlongFirstLineLeavesNoUsableLine)
{
    const std::string text = commandLineOfLength(MotionFiles::kMaxCommandLineLength + 1) + "\n(he1 1)\n(he1 2)\n";
    auto motion = load(text.c_str());
    const std::string file = "motion file " + acts.path("GetUpBack.txt");
    EXPECT_EQ(readErr,
              file + " has line 1 longer than 2047 characters; reading stopped there; no stored line is sent\n");
    approach(*motion);
    EXPECT_EQ(finishCall(*motion), "");
}

// The first 100 lines are stored whatever follows them; the first further
// command line is named and the rest of the file is not read.
TEST_F(GetUpBackTest, HundredLinesThenLongOnesPlaysTheHundred)
{
    std::string text;
    for (std::size_t n = 0; n < GetUpBack::kMaxLines; ++n) text += "(he1 " + std::to_string(n) + ")\n";
    for (int n = 0; n < 300; ++n) text += commandLineOfLength(3000) + "\n";
    auto motion = load(text.c_str());
    EXPECT_EQ(readErr, "motion file " + acts.path("GetUpBack.txt") +
                           " holds more than 100 command lines; line 101 and the rest are ignored\n");
    approach(*motion);
    for (std::size_t n = 0; n < GetUpBack::kMaxLines; ++n)
        ASSERT_EQ(motion->execute(""), "(he1 " + std::to_string(n) + ")");
    EXPECT_EQ(finishCall(*motion), "");
}

// Lying with every joint reported at the edge of single precision, the
// approach divides by fewer and fewer cycles: the speeds it cannot send go
// out as 0, each joint named once, and every number sent is one the server
// takes.
TEST_F(GetUpBackTest, ApproachFromAnglesAtTheEdgeOfSinglePrecisionSendsOnlyNumbersTheServerTakes)
{
    // Clears the per-joint record of reported speeds, so earlier tests do not hide this test's
    // reports.
    JointCommand::forgetReportedSpeeds();
    auto motion = load("(he1 1)\n");
    // 3.4e38 is within single precision, but 3 × (target − angle) / cycles left outgrows it once
    // few cycles are left, reaching about 1.02e39 in magnitude on the last call.
    for (int j = 0; j < JID_MAX; ++j) WorldModel::instance()->setJointAngle(static_cast<JointID>(j), 3.4e38);
    testing::internal::CaptureStderr();
    std::string last;
    for (int cycle = 0; cycle < GetUpBack::kApproachCycles; ++cycle)
    {
        last = motion->execute("");
        // Even with zeroed speeds, each approach text must be well-formed command text.
        ASSERT_EQ(commandTextFault(last), "") << last;
        for (const std::string& number : numbersIn(last)) EXPECT_LE(std::fabs(std::stod(number)), 3.4028235e38);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(speedOf(last, "he1"), "0");
    // JID_MAX report lines: each joint is named once, though its speed is out of range on more
    // than one call.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), JID_MAX) << err;
    EXPECT_NE(err.find("joint he1 "), std::string::npos) << err;
}

struct FaultyFileCase
{
    const char* name;
    const char* content;
    std::vector<std::string> faults;  // what follows "motion file <path> "
    std::vector<std::string> sent;    // the stored lines, in the order sent
};

std::ostream& operator<<(std::ostream& os, const FaultyFileCase& c) { return os << c.name; }

class GetUpBackFaultyFileTest : public GetUpBackTest, public testing::WithParamInterface<FaultyFileCase>
{
};

// Each faulty line is named once and never sent; the get-up plays the sound
// lines, and a file left without one says so.
TEST_P(GetUpBackFaultyFileTest, FaultyLinesAreNamedAndNotSent)
{
    const FaultyFileCase& c = GetParam();
    auto motion = load(c.content);
    std::string expectedErr;
    // Each expected report is "motion file <path> " plus the fault, one per line, in file order.
    for (const std::string& fault : c.faults) expectedErr += "motion file " + acts.path("GetUpBack.txt") + " " + fault + "\n";
    EXPECT_EQ(readErr, expectedErr);
    approach(*motion);
    // Each sound line goes out exactly as stored and must parse as valid command text.
    for (const std::string& line : c.sent)
    {
        const std::string text = motion->execute("");
        EXPECT_EQ(text, line);
        EXPECT_EQ(commandTextFault(text), "");
    }
    EXPECT_EQ(finishCall(*motion), "");
}

// Line numbers count every line of the file, comments included (see Infinity), and items count the
// parenthesised commands in the line from 1.
std::string skipped(int line, const std::string& what)
{
    return "has faulty line " + std::to_string(line) + " (item " + what + "); the line is skipped";
}

// This comes after any skipped-line reports when no sound line remains.
const char* const kNoLine = "holds no usable command line; no stored line is sent";

// Lines not starting with '(' draw no report (Garbage), and a byte order mark before the first
// line is ignored. A cut item is named where its parenthesis fails to close, even when the next
// item follows directly.
INSTANTIATE_TEST_SUITE_P(
    Lines, GetUpBackFaultyFileTest,
    testing::Values(
        FaultyFileCase{"NotANumber", "(he1 0)(he2 0)\n(lle1 nan)(rle1 -4.0877)\n(he1 1)\n",
                       {skipped(2, "1: \"nan\" is not a finite number")}, {"(he1 0)(he2 0)", "(he1 1)"}},
        FaultyFileCase{"Infinity", "# speeds\n(he1 0)(lle1 inf)\n(he1 1)",
                       {skipped(2, "2: \"inf\" is not a finite number")}, {"(he1 1)"}},
        FaultyFileCase{"Letters", "(he1 abc)\n(he1 1)\n", {skipped(1, "1: \"abc\" is not a number")},
                       {"(he1 1)"}},
        FaultyFileCase{"UnknownEffector", "(he1 0)(xyz1 2)\n(he1 1)\n",
                       {skipped(1, "2: \"xyz1\" is no effector name")}, {"(he1 1)"}},
        FaultyFileCase{"CutMidItem", "(he1 1)\n(he1 0)(he2 0)(lle1 3.5125)(rle1 3.",
                       {skipped(2, "4: no closing parenthesis")}, {"(he1 1)"}},
        FaultyFileCase{"CutAndJoinedToTheNext", "(he1 0)(he2 0)(lle1 3.5125)(rle1 3.(he1 10)(he2 0)\n(he1 1)\n",
                       {skipped(1, "4: no closing parenthesis")}, {"(he1 1)"}},
        FaultyFileCase{"ExtraClosingParenthesis", "(he1 1)\n(he1 0))\n", {skipped(2, "2: no opening parenthesis")},
                       {"(he1 1)"}},
        FaultyFileCase{"BeyondSinglePrecision", "(he1 0)(he2 3.5e38)\n(he1 1)\n",
                       {skipped(1, "2: \"3.5e38\" is out of single-precision range")}, {"(he1 1)"}},
        FaultyFileCase{"ByteOrderMarkBeforeTheFirstLine", "\xEF\xBB\xBF(he1 0)(he2 0)\n(he1 1)\n", {},
                       {"(he1 0)(he2 0)", "(he1 1)"}},
        FaultyFileCase{"EmptyFile", "", {kNoLine}, {}},
        FaultyFileCase{"Garbage", "garbage\n\x01\x02\x03", {kNoLine}, {}},
        FaultyFileCase{"OnlyFaultyLines", "(he1 nan)\n(he2 -)\n",
                       {skipped(1, "1: \"nan\" is not a finite number"),
                        skipped(2, "1: \"-\" is not a number"), kNoLine},
                       {}}),
    [](const testing::TestParamInfo<FaultyFileCase>& info) { return std::string(info.param.name); });

} // namespace
