/*
 * Tests the side kicks KickL and KickR, each built from a motion file in a scratch folder. Each
 * kick sends 25 approach calls of 20 effector items, then replays its stored command lines one per
 * call. After the last line it returns an empty string once, and the next call starts a new kick.
 * The fixture deletes the WorldModel singleton before and after each test, so joint angles set in
 * one test do not reach the next. File faults are expected as lines of the err text that name the
 * file's full path.
 */
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Actions/KickL.h"
#include "Actions/KickR.h"
#include "Actions/MotionFiles.h"
#include "MotionTestText.h"
#include "WorldModel/WorldModel.h"

namespace {

// Four arm effectors on each side plus six leg effectors on each side make 20, the count of items
// in the approach text checked in FirstApproachTextFromZeroAngles.
constexpr int kApproachItems = 20;

// The approach items " (name value) " of one text, by effector name.
std::map<std::string, double> approachValues(const std::string& text)
{
    // A later item with the same name overwrites an earlier one, and parsing stops at the first
    // item that does not read as a char, a word, a number and a char; the name must be followed by
    // whitespace or it swallows the value.
    std::map<std::string, double> values;
    std::istringstream in(text);
    std::string name;
    double value = 0;
    char open = 0, close = 0;
    while (in >> open >> name >> value >> close) values[name] = value;
    return values;
}

class SideKickTest : public testing::Test
{
protected:
    // deleteT drops any instance left over, so instance() hands this test a fresh world model
    // whose joint angles were set by no earlier test.
    void SetUp() override
    {
        WorldModel::deleteT();
        wm = WorldModel::instance();
    }
    // Deleting again here keeps the singleton from outliving the test, even when it fails.
    void TearDown() override { WorldModel::deleteT(); }

    // A kick from a sound file, which is not reported.
    template <class K>
    std::unique_ptr<K> make(const std::string& file, const std::string& text)
    {
        // make expects an empty err, so it is only for files that should be accepted; tests that
        // check fault text call buildFromFile directly.
        std::string err;
        std::unique_ptr<K> kick = buildFromFile<K>(acts, file, text.c_str(), err, acts.dir());
        EXPECT_EQ(err, "");
        return kick;
    }

    // The scratch folder lives as long as the fixture, and its dir() is the folder buildFromFile
    // is given, so the kick reads the file written there.
    ScratchActs acts;
    WorldModel* wm = nullptr;
};

// call only labels failure messages; the check is the item count and that the text starts with the
// rae1 item, as every approach text does.
void expectApproach(const std::string& text, int call)
{
    EXPECT_EQ(commandCount(text), kApproachItems) << "call " << call << ": " << text;
    EXPECT_EQ(text.substr(0, 7), " (rae1 ") << "call " << call;
}

struct EmptyFileCase
{
    const char* name;
    // In NoFile the content is nullptr, so the kick is built with no file at all and must still
    // approach and end.
    const char* content; // nullptr: no file
    const char* fault;   // what follows "motion file <path> "
};

std::ostream& operator<<(std::ostream& os, const EmptyFileCase& c) { return os << c.name; }

class SideKickEmptyFileTest : public SideKickTest, public testing::WithParamInterface<EmptyFileCase>
{
};

// A missing file and a file that leaves no stored line are named.
TEST_P(SideKickEmptyFileTest, ApproachOnlyThenEnd)
{
    std::string err;
    std::unique_ptr<KickL> kick = buildFromFile<KickL>(acts, "KickL.txt", GetParam().content, err, acts.dir());
    // The whole message is one line: the path, the fault of the case, then that no stored line is
    // sent.
    EXPECT_EQ(err, "motion file " + acts.path("KickL.txt") + " " + GetParam().fault + "; no stored line is sent\n");
    // The word "normal" does not change the approach: 25 calls of 20 items each come whatever the
    // word.
    for (int call = 0; call < 25; ++call) expectApproach(kick->execute("normal"), call);
    // With nothing stored, the 26th call ends the kick with an empty text, and the following call
    // approaches again from its start.
    EXPECT_EQ(kick->execute(""), "");
    expectApproach(kick->execute(""), 0); // a new kick
}

// A blank line, an indented line, a comment and a bare word are all rejected, so the third case
// stores no line, just like the empty file.
INSTANTIATE_TEST_SUITE_P(Files, SideKickEmptyFileTest,
                         testing::Values(EmptyFileCase{"NoFile", nullptr, "cannot be read"},
                                         EmptyFileCase{"EmptyFile", "", "holds no usable command line"},
                                         EmptyFileCase{"NoCommandLines", "\n  (indented)\n# comment\nx\n",
                                                       "holds no usable command line"}),
                         [](const testing::TestParamInfo<EmptyFileCase>& info) { return std::string(info.param.name); });

TEST_F(SideKickTest, ReplaysCommandLinesOnePerCycle)
{
    // Stored lines are "(rle1 1.5)(rle2 0)", "(rle1 0) " and "(lle1 -0)": the indented line and
    // the blank line are skipped, and the trailing blank is kept.
    auto kick = make<KickR>("KickR.txt", "(rle1 1.5)(rle2 0)\n  (lle1 9)\n\n(rle1 0) \n(lle1 -0)");
    for (int call = 0; call < 25; ++call) expectApproach(kick->execute(""), call);
    EXPECT_EQ(kick->execute(""), "(rle1 1.5)(rle2 0)");
    // The word "start" neither restarts the kick nor skips a line; the line comes back byte for
    // byte.
    EXPECT_EQ(kick->execute("start"), "(rle1 0) ");
    EXPECT_EQ(kick->execute(""), "(lle1 -0)");
    EXPECT_EQ(kick->execute(""), "");
    expectApproach(kick->execute(""), 0);
}

TEST_F(SideKickTest, FaultyLinesAreNamedAndNotSent)
{
    std::string err;
    auto kick = buildFromFile<KickR>(acts, "KickR.txt", "(rle1 1)\n(rle1 nan)\n(rle2 0)(lle2 1.5\n(rle3 2)", err,
                                     acts.dir());
    EXPECT_EQ(err, "motion file " + acts.path("KickR.txt") +
                       " has faulty line 2 (item 1: \"nan\" is not a finite number); the line is skipped\n"
                       "motion file " + acts.path("KickR.txt") +
                       " has faulty line 3 (item 2: no closing parenthesis); the line is skipped\n");
    for (int call = 0; call < 25; ++call) expectApproach(kick->execute(""), call);
    EXPECT_EQ(kick->execute(""), "(rle1 1)");
    EXPECT_EQ(kick->execute(""), "(rle3 2)");
    EXPECT_EQ(kick->execute(""), "");
}

TEST_F(SideKickTest, FirstApproachTextFromZeroAngles)
{
    auto kick = make<KickL>("KickL.txt", "(lle1 0)");
    // Each value is (target − 0) / 25 × 3 with all angles zero; e.g. lle4 target −34.38 gives
    // −34.38 / 25 × 3 = −4.1256.
    EXPECT_EQ(kick->execute(""),
              " (rae1 -10.8)  (rae2 2.7504)  (rae3 0)  (rae4 0)  (lae1 -10.8)  (lae2 2.76)  (lae3 0)  (lae4 0) "
              " (rle1 0)  (rle2 0)  (rle3 1.08)  (rle4 -4.1268)  (rle5 3.09)  (rle6 0) "
              " (lle1 0)  (lle2 0)  (lle3 1.1004)  (lle4 -4.1256)  (lle5 3.0936)  (lle6 0) ");
}

struct SpeedCase
{
    // Calls count from 1 here; the perceived angle is set only just before this call.
    int call;       // 1-based approach call
    double angle;   // perceived lle4
    double value;   // expected lle4 value
};

std::ostream& operator<<(std::ostream& os, const SpeedCase& c) { return os << "Call" << c.call; }

class SideKickSpeedTest : public SideKickTest, public testing::WithParamInterface<SpeedCase>
{
};

// (target - angle) / (25 - approach cycles done) * 3, the gain growing to three times the error.
TEST_P(SideKickSpeedTest, ApproachGainGrowsAsTheApproachRunsOut)
{
    const SpeedCase& c = GetParam();
    auto kick = make<KickL>("KickL.txt", "(lle1 0)");
    std::string text;
    for (int call = 1; call <= c.call; ++call)
    {
        // Earlier calls run with the angle left at zero, so only this call's angle and its divisor
        // shape the value.
        if (call == c.call) wm->setJointAngle(JID_LLEG_4, c.angle);
        text = kick->execute("");
    }
    EXPECT_NEAR(approachValues(text).at("lle4"), c.value, 1e-9) << text;
}

// Call 1: (−34.38 + 30) / 25 × 3; call 11: 10 cycles done, (−34.38 + 40) / 15 × 3; call 24 is
// already at the target, so 0; call 25 has divisor 1, so −4.38 × 3.
INSTANTIATE_TEST_SUITE_P(Law, SideKickSpeedTest,
                         testing::Values(SpeedCase{1, -30.0, -4.38 / 25 * 3}, SpeedCase{11, -40.0, 5.62 / 15 * 3},
                                         SpeedCase{24, -34.38, 0.0}, SpeedCase{25, -30.0, -4.38 * 3}),
                         testing::PrintToStringParamName());

TEST_F(SideKickTest, KickRDiffersFromKickLOnlyInArmRoll)
{
    auto left = make<KickL>("KickL.txt", "(lae1 1)");
    auto right = make<KickR>("KickR.txt", "(rae1 2)");
    // Joint j gets 3.5 × j − 20 degrees, all different, so a value taken from the wrong joint
    // would not match.
    for (int j = 0; j < JID_MAX; ++j) wm->setJointAngle(static_cast<JointID>(j), 3.5 * j - 20.0);
    for (int call = 0; call < 25; ++call)
    {
        const std::map<std::string, double> l = approachValues(left->execute(""));
        const std::map<std::string, double> r = approachValues(right->execute(""));
        ASSERT_EQ(l.size(), 20u);
        ASSERT_EQ(r.size(), 20u);
        // call is 0-based here, so the divisor runs from 25 down to 1.
        const double divisor = 25 - call;
        for (const auto& [name, value] : l)
        {
            // Only the arm items lae2 and rae2 differ, because their targets (±23 and ±22.92)
            // change sign between the kicks; every other item must match exactly.
            if (name == "lae2" || name == "rae2") continue;
            EXPECT_EQ(r.at(name), value) << name << " call " << call;
        }
        EXPECT_NEAR(l.at("lae2"), (23.0 - wm->getJointAngle(JID_LARM_2)) / divisor * 3, 1e-4);
        EXPECT_NEAR(r.at("lae2"), (-23.0 - wm->getJointAngle(JID_LARM_2)) / divisor * 3, 1e-4);
        EXPECT_NEAR(l.at("rae2"), (22.92 - wm->getJointAngle(JID_RARM_2)) / divisor * 3, 1e-4);
        EXPECT_NEAR(r.at("rae2"), (-22.92 - wm->getJointAngle(JID_RARM_2)) / divisor * 3, 1e-4);
    }
    // After 25 approach calls each kick sends its own single stored line, so the two never shared
    // a line.
    EXPECT_EQ(left->execute(""), "(lae1 1)");
    EXPECT_EQ(right->execute(""), "(rae1 2)");
}

TEST_F(SideKickTest, AtMostThreeHundredLines)
{
    std::string text;
    // 305 lines are written but only the first 300 are kept, so the err text must name the file,
    // which expectReportedOnce checks.
    for (int i = 0; i < 305; ++i) text += "(rle1 " + std::to_string(i) + ")\n";
    std::string err;
    auto kick = buildFromFile<KickL>(acts, "KickL.txt", text.c_str(), err, acts.dir());
    expectReportedOnce(err, acts.path("KickL.txt"));
    for (int call = 0; call < 25; ++call) kick->execute("");
    // The kept lines come back in file order, and the 301st call after the approach ends the kick.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(kick->execute(""), "(rle1 " + std::to_string(i) + ")");
    EXPECT_EQ(kick->execute(""), "");
}

// The side kicks read their lines as the back get-up does: the longest line
// is stored, a longer one ends the reading.
TEST_F(SideKickTest, LongestLineIsKeptALongerOneEndsTheReading)
{
    // "(rle1 0." has 8 characters and ")" 1 more, so length − 9 zeros make the line exactly length
    // long; at 2047 that is 2038 zeros.
    const auto line = [](std::size_t length) { return "(rle1 0." + std::string(length - 9, '0') + ")"; };
    const std::string longest = line(MotionFiles::kMaxCommandLineLength);
    const std::string text = longest + "\n" + line(MotionFiles::kMaxCommandLineLength + 1) + "\n(rle1 1)\n";
    std::string err;
    auto kick = buildFromFile<KickR>(acts, "KickR.txt", text.c_str(), err, acts.dir());
    EXPECT_EQ(err, "motion file " + acts.path("KickR.txt") +
                       " has line 2 longer than 2047 characters; reading stopped there\n");
    for (int call = 0; call < 25; ++call) kick->execute("");
    EXPECT_EQ(kick->execute(""), longest);
    EXPECT_EQ(kick->execute(""), "");
}

TEST_F(SideKickTest, KicksKeepTheirOwnCounters)
{
    auto left = make<KickL>("KickL.txt", "(lae1 1)");
    auto right = make<KickR>("KickR.txt", "(rae1 2)");
    // After 25 calls, left has finished its approach; right has had no calls, so it must still
    // start with its first approach call.
    for (int call = 0; call < 25; ++call) left->execute("");
    expectApproach(right->execute(""), 0);
    EXPECT_EQ(left->execute(""), "(lae1 1)");
}

} // namespace
