/*
 * Tests a periodic motion read from a text file whose first line gives start-up and shut-down
 * times and whose other lines give, per joint, labelled groups of amplitude, period, phase and
 * offset. Each test builds a ProbeMotion with buildFromFile, which writes the file into the
 * scratch directory and keeps what construction printed on standard error in readErr. The fade
 * factor and phase word belong to the PeriodicFade singleton, which all motions share, so SetUp
 * and TearDown delete it and the WorldModel singleton to keep every test independent of the
 * others.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Actions/PeriodicFade.h"
#include "Actions/PeriodicMotion.h"
#include "MotionTestText.h"
#include "WorldModel/Types.h"
#include "WorldModel/WorldModel.h"

namespace {

// A periodic motion whose table the test can look at.
class ProbeMotion : public PeriodicMotion
{
public:
    using PeriodicMotion::PeriodicMotion;
    // Exposes the protected table the reader filled, so a test can check what was stored for each
    // joint.
    const WalkPara& para() const { return actStruct; }
};

class PeriodicMotionTest : public ::testing::Test
{
protected:
    // Deleting both singletons gives each test a fresh fade factor and phase word; TearDown
    // repeats it so nothing carries into the next suite.
    void SetUp() override
    {
        WorldModel::deleteT();
        PeriodicFade::deleteT();
    }
    void TearDown() override { SetUp(); }

    // Reads text (nullptr: no file) as the motion name; its report goes to readErr.
    std::unique_ptr<ProbeMotion> load(const std::string& name, const char* text)
    {
        // The motion is given the bare name and the scratch directory, and it reads name + ".txt"
        // from there.
        return buildFromFile<ProbeMotion>(acts, name + ".txt", text, readErr, name, acts.dir());
    }

    // The factor is read from the shared fade, not from the motion, because every motion writes to
    // that one value.
    static double factor() { return PeriodicFade::instance()->factor(); }

    ScratchActs acts;
    std::string readErr;
};

// Calls with the empty word after a first call with `first` until the motion
// gives "", at most limit calls; returns how many calls gave text.
int runUntilEmpty(PeriodicMotion& motion, const std::string& first, int limit = 1000)
{
    // Only the first pass uses `first`, since the loop update sets word to "" after each pass; the
    // count covers only non-empty results, so the call that gives "" is not counted.
    int texts = 0;
    for (std::string word = first; texts < limit; word = "")
    {
        if (motion.execute(word).empty()) break;
        ++texts;
    }
    return texts;
}

TEST_F(PeriodicMotionTest, StartFadesTheAmplitudeInOverTheStartupTime)
{
    // A start-up time of 1.0 s with 0.02 s cycles raises the factor by 0.02 a cycle: 0.02 after
    // "start", 0.98 after cycle 49, exactly 1.0 at cycle 50, where it is held.
    auto motion = load("Probe", "1.0 1.0\nhj1 a 10 50 1.5707963267948966 0\n");
    EXPECT_EQ(readErr, "");
    EXPECT_EQ(speedOf(motion->execute("start"), "he1"), "0.02");  // 10 x 0.02 x sin(pi/2), gain 0.1
    EXPECT_DOUBLE_EQ(factor(), 0.02);
    for (int cycle = 2; cycle < 50; ++cycle) motion->execute("");
    EXPECT_LT(factor(), 1.0);
    motion->execute("");
    EXPECT_EQ(factor(), 1.0);
    motion->execute("");
    EXPECT_EQ(factor(), 1.0);
}

TEST_F(PeriodicMotionTest, PeriodEndGivesEmptyAndTheNextCallRestartsIt)
{
    auto motion = load("Probe", "0.5 0.5\nhj1 a 10 0.1 0 0\n");
    // A 0.1 s period gives text at t = 0, 0.02, ..., 0.1, which is six calls; the seventh is
    // empty, and the next word starts a new period and sets the phase word.
    EXPECT_EQ(runUntilEmpty(*motion, "start"), 6);  // t = 0 .. 0.1, empty once t passes 0.1
    EXPECT_EQ(runUntilEmpty(*motion, "normal"), 6);
    EXPECT_EQ(PeriodicFade::instance()->phase(), "normal");
}

TEST_F(PeriodicMotionTest, EndRunsOnThroughPeriodEndsUntilTheFactorIsBelowTwoHundredths)
{
    // A start-up time of 0.02 s brings the factor to 1.0 in one cycle; the 1.0 s shut-down time
    // then lowers it by 0.02 a cycle, and "" comes only at a period end once it is below 0.02,
    // hence the two bounds.
    auto motion = load("Probe", "0.02 1.0\nhj1 a 10 0.1 0 0\n");
    motion->execute("start");
    ASSERT_EQ(factor(), 1.0);
    int texts = 0;
    for (std::string word = "end"; texts < 200; word = "", ++texts)
        if (motion->execute(word).empty()) break;
    EXPECT_LT(factor(), 0.02);
    EXPECT_GT(texts, 5 * 6);  // many period ends went by with text
    EXPECT_LE(texts, 54);     // the first period end after 49 steps down stops it
    EXPECT_EQ(PeriodicFade::instance()->phase(), "end");
}

TEST_F(PeriodicMotionTest, FactorAndPhaseWordAreSharedBetweenMotions)
{
    // First rises by 0.02 a cycle, so 20 cycles give 0.4, and its "end" removes 0.02. Second, with
    // a 0.5 s shut-down time, removes 0.04 on an empty word because the shared phase is still
    // "end". Its "start" then sets the factor back to one start-up step, not onward from 0.34.
    auto first = load("First", "1.0 1.0\nhj1 a 10 50 0 0\n");
    auto second = load("Second", "1.0 0.5\nhj1 a 10 100 0 0\n");
    first->execute("start");
    for (int cycle = 1; cycle < 20; ++cycle) first->execute("");
    EXPECT_NEAR(factor(), 0.4, 1e-12);
    first->execute("end");
    EXPECT_NEAR(factor(), 0.38, 1e-12);
    second->execute("");  // carries on winding down, at its own shut-down rate
    EXPECT_NEAR(factor(), 0.34, 1e-12);
    EXPECT_EQ(PeriodicFade::instance()->phase(), "end");
    second->execute("start");
    EXPECT_DOUBLE_EQ(factor(), 0.02);
}

struct TermCase
{
    const char* name;
    const char* line;
    // With factor 1 the expected number is the sum of the played terms times the gain of 0.1.
    const char* speed;  // of he1 in the first cycle, factor 1, joint at 0
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const TermCase& c) { return os << c.name; }

class SineTerms : public PeriodicMotionTest, public ::testing::WithParamInterface<TermCase> {};

TEST_P(SineTerms, TargetIsTheSumOfThePlayedTerms)
{
    // Times of 0.02 s bring the factor to 1 on the first cycle, so the speed depends only on the
    // terms.
    auto motion = load("Probe", (std::string("0.02 0.02\n") + GetParam().line + "\n").c_str());
    EXPECT_EQ(speedOf(motion->execute("start"), "he1"), GetParam().speed);
}

// OneGroup: (10 sin(pi/2) + 5) x 0.1 = 1.5. TwoGroups adds 4 + 1 to give 2. An amplitude of -1000
// marks a group as not given: the b group is then skipped, and when the a group lacks one, the b
// group is not played either, so he1 gets 0.
INSTANTIATE_TEST_SUITE_P(Lines, SineTerms, ::testing::Values(
    TermCase{"OneGroup", "hj1 a 10 1 1.5707963267948966 5", "1.5"},
    TermCase{"TwoGroups", "hj1 a 10 1 1.5707963267948966 5 b 4 2 1.5707963267948966 1", "2"},
    TermCase{"SecondAmplitudeNotGiven", "hj1 a 10 1 1.5707963267948966 5 b -1000 2 0 7", "1.5"},
    TermCase{"FirstAmplitudeNotGiven", "hj1 a -1000 1 0 0 b 4 2 1.5707963267948966 1\nraj4 a 1 1 0 0", "0"},
    TermCase{"OtherJointOnly", "raj4 a 10 1 0 0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeriodicMotionTest, PeriodIsTheLastTermPlayed)
{
    // raj4's b group has amplitude -1000, so its 0.05 s period is not counted either.
    auto motion = load("Probe", "0.5 0.5\nhj1 a 10 0.1 0 0 b 5 0.2 0 0\nraj4 a 10 0.5 0 0 b -1000 0.05 0 0\n");
    // raj4's 0.5 s, not hj1's: t passes 0.5 after 25 accumulated steps of 0.02.
    EXPECT_EQ(runUntilEmpty(*motion, "start"), 25);
}

TEST_F(PeriodicMotionTest, MotionWithoutTermsEndsAtOnceWhateverTheWord)
{
    // The only group is marked as not given, so the motion has no terms and every word gives "".
    auto motion = load("Probe", "0.5 0.5\nhj1 a -1000 1 0 0\n");
    for (const char* word : {"start", "", "normal", "end", ""}) EXPECT_EQ(motion->execute(word), "") << word;
}

struct BadPeriodic
{
    const char* name;
    const char* text;  // nullptr: no file
    double startup, shutdown;
    // Whether hj1's first and second groups hold an amplitude other than the -1000 marker.
    bool term0, term1;  // stored for hj1
};

std::ostream& operator<<(std::ostream& os, const BadPeriodic& c) { return os << c.name; }

class MalformedPeriodicFile : public PeriodicMotionTest, public ::testing::WithParamInterface<BadPeriodic> {};

// A faulty or missing file must give one report line, keep only the sound values, leave every
// other joint without terms and still let both "start" and "end" runs finish within 100 calls.
TEST_P(MalformedPeriodicFile, ReportsOnceStoresOnlySoundGroupsAndFinishes)
{
    const BadPeriodic& c = GetParam();
    auto motion = load("Probe", c.text);
    expectReportedOnce(readErr, acts.path("Probe.txt"));

    const Action::WalkPara& para = motion->para();
    EXPECT_EQ(para.startupTime, c.startup);
    EXPECT_EQ(para.shutdownTime, c.shutdown);
    EXPECT_EQ(para.ATPhiAlpha[JID_HEAD_1].A[0] != -1000.0, c.term0);
    EXPECT_EQ(para.ATPhiAlpha[JID_HEAD_1].A[1] != -1000.0, c.term1);
    for (int j = 1; j < JID_MAX; ++j) EXPECT_EQ(para.ATPhiAlpha[j].A[0], -1000.0) << j;
    // An unknown joint name such as xx9 must not add an entry to the shared name-to-joint map.
    EXPECT_EQ(Types::instance()->mStringToJointIDMap.size(), static_cast<std::size_t>(JID_MAX));

    EXPECT_LT(runUntilEmpty(*motion, "start"), 100);
    EXPECT_LT(runUntilEmpty(*motion, "end"), 100);
}

// 0.2 s stands in for each time that is missing or unusable. A fault in one group drops that group
// and every group after it on the line, and a token too long to read drops the rest of its line,
// so hj1's earlier line stays. Only two groups fit per joint, so ThreeGroups keeps a and b and
// reports c.
INSTANTIATE_TEST_SUITE_P(Files, MalformedPeriodicFile, ::testing::Values(
    BadPeriodic{"Missing", nullptr, 0.2, 0.2, false, false},
    BadPeriodic{"Empty", "\n  \n", 0.2, 0.2, false, false},
    BadPeriodic{"NoTimes", "hj1 a 10 1 0 0\n", 0.2, 0.2, true, false},
    BadPeriodic{"OneTime", "0.5\nhj1 a 10 1 0 0\n", 0.5, 0.2, true, false},
    BadPeriodic{"NonPositiveTimes", "0 -1\nhj1 a 10 1 0 0\n", 0.2, 0.2, true, false},
    BadPeriodic{"UnknownJointSkipped", "0.5 0.5\nxx9 a 10 1 0 0\nhj1 a 10 1 0 0\n", 0.5, 0.5, true, false},
    BadPeriodic{"IncompleteGroup", "0.5 0.5\nhj1 a 10 1 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"GroupWithoutLabel", "0.5 0.5\nhj1 10 1 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"ZeroPeriod", "0.5 0.5\nhj1 a 10 0 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"NegativeSecondPeriod", "0.5 0.5\nhj1 a 10 1 0 0 b 5 -1 0 0\n", 0.5, 0.5, true, false},
    BadPeriodic{"NotANumber", "0.5 0.5\nhj1 a nan 1 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"TokenTooLongSkipsTheRestOfItsLine",
                "0.5 0.5\nhj1 a 10 1 0 0\n"
                "hj2 a 10 1 0 0.000000000000000000000000000000000000000000000000000000000000000001\n",
                0.5, 0.5, true, false},
    BadPeriodic{"HexNumber", "0.5 0.5\nhj1 a 0x10 1 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"InfinitePhase", "0.5 0.5\nhj1 a 10 1 inf 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"AmplitudeBeyondSinglePrecision", "0.5 0.5\nhj1 a 1e300 1 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"OffsetBeyondSinglePrecision", "0.5 0.5\nhj1 a 10 1 0 0 b 1 1 0 -3.5e38\n", 0.5, 0.5, true, false},
    BadPeriodic{"PeriodTooShortForAFinitePhase", "0.5 0.5\nhj1 a 10 1e-320 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"PeriodLongerThanAnyRun", "0.5 0.5\nhj1 a 10 61 0 0\n", 0.5, 0.5, false, false},
    BadPeriodic{"ThreeGroups", "0.5 0.5\nhj1 a 10 1 0 0 b 5 1 0 0 c 1 1 0 0\n", 0.5, 0.5, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first line holds the two times unless it names a joint; a time that
// is missing or that no motion can use is named, and 0.2 s is used.
TEST_F(PeriodicMotionTest, AMissingOrUnusableTimeNamesTheTimeUsedInstead)
{
    // The usable range is above 0 s and at most 60 s; numbers beyond single precision, non-finite
    // ones and ones that round to 0 each get their own wording.
    const std::string unusable = " that is no start-up or shut-down time (more than 0 s, at most 60 s); 0.2 s is used";
    const struct
    {
        const char* times;
        std::string fault;
        double startup, shutdown;
    } rows[] = {
        {"0 -1\n", "has token 1 \"0\"" + unusable, 0.2, 0.2},
        {"0.3 -0.1\n", "has token 2 \"-0.1\"" + unusable, 0.3, 0.2},
        {"0.5 60.5\n", "has token 2 \"60.5\"" + unusable, 0.5, 0.2},
        {"1e30 0.5\n", "has token 1 \"1e30\"" + unusable, 0.2, 0.5},
        {"1e300 0.5\n", "has token 1 \"1e300\" that is out of single-precision range; 0.2 s is used", 0.2, 0.5},
        {"0.5 nan\n", "has token 2 \"nan\" that is not a finite number; 0.2 s is used", 0.5, 0.2},
        {"0.5 1e-400\n", "has token 2 \"1e-400\" that is too small for a number (it rounds to 0); 0.2 s is used",
         0.5, 0.2},
        {"0.5\n", "lacks a start-up or shut-down time; 0.2 s is used", 0.5, 0.2},
        {"", "lacks a start-up or shut-down time; 0.2 s is used", 0.2, 0.2},
        {"60 1e-9\n", "", 60.0, 1e-9},
    };
    // The row with no times puts the joint line first, so both times are reported as missing; "60
    // 1e-9" shows that both ends of the range are accepted silently.
    for (const auto& row : rows)
    {
        auto motion = load("Probe", (std::string(row.times) + "hj1 a 10 1 0 0\n").c_str());
        // Each report is one line of the form "motion file <path> <fault>".
        EXPECT_EQ(readErr, row.fault.empty() ? "" : "motion file " + acts.path("Probe.txt") + " " + row.fault + "\n")
            << row.times;
        EXPECT_EQ(motion->para().startupTime, row.startup) << row.times;
        EXPECT_EQ(motion->para().shutdownTime, row.shutdown) << row.times;
        // A fault in the times never stops the joint line after them from being read.
        EXPECT_NE(motion->para().ATPhiAlpha[JID_HEAD_1].A[0], -1000.0) << row.times;
    }
}

TEST_F(PeriodicMotionTest, SoundFileWithBlankLinesIsSilent)
{
    // Blank lines, lines of blanks and tabs, a CR before the newline and a group label other than
    // a or b are all accepted without a report.
    auto motion = load("Probe", "\n0.4 0.6\n\n \t\nhj1 a 10 1 0 0 b 5 2 0 0\r\n\nraj4 x 1 1 0 0\n");
    EXPECT_EQ(readErr, "");
    EXPECT_EQ(motion->para().startupTime, 0.4);
    EXPECT_EQ(motion->para().shutdownTime, 0.6);
    EXPECT_EQ(motion->para().ATPhiAlpha[JID_HEAD_1].T[1], 2.0);
    EXPECT_EQ(motion->para().ATPhiAlpha[JID_RARM_4].A[0], 1.0);
}

} // namespace
