#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Actions/KeyFrameFile.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicFile.h"
#include "MotionTestText.h"

namespace {

struct NumberCase
{
    const char* name;
    const char* content;
    std::vector<double> expected;
    bool reported;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.name; }

class MotionFilesNumbers : public testing::TestWithParam<NumberCase>
{
};

TEST_P(MotionFilesNumbers, ReadsBoundedAndNamesTheFault)
{
    const NumberCase& c = GetParam();
    ScratchActs acts;
    acts.write("f.txt", c.content);
    std::vector<double> numbers{7.0};
    const std::string fault = MotionFiles::readNumbers(acts.path("f.txt"), 4, numbers);
    EXPECT_EQ(numbers, c.expected);
    EXPECT_EQ(fault.empty(), !c.reported) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionFilesNumbers,
    testing::Values(NumberCase{"Exact", "1 2 3 4", {1, 2, 3, 4}, false},
                    NumberCase{"AnyWhitespaceExtraIgnored", "1\n2\t3   4 5 junk", {1, 2, 3, 4}, false},
                    NumberCase{"SignsAndExponents", "+1.5 -0.25 2e-3 .5", {1.5, -0.25, 0.002, 0.5}, false},
                    NumberCase{"ShortPaddedWithZero", "1 2", {1, 2, 0, 0}, true},
                    NumberCase{"EmptyFile", "", {0, 0, 0, 0}, true},
                    NumberCase{"WordStopsReading", "1 abc 3 4", {1, 0, 0, 0}, true},
                    NumberCase{"NotANumberStopsReading", "1 2 nan 4", {1, 2, 0, 0}, true},
                    NumberCase{"InfinityStopsReading", "inf 2 3 4", {0, 0, 0, 0}, true},
                    NumberCase{"OutOfRangeStopsReading", "1 1e999 3 4", {1, 0, 0, 0}, true},
                    NumberCase{"DoubleSignStopsReading", "1 2 3 +-4", {1, 2, 3, 0}, true},
                    NumberCase{"TrailingGarbageStopsReading", "1 2x 3 4", {1, 0, 0, 0}, true}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(MotionFiles, MissingFileReadsAsZeros)
{
    ScratchActs acts;
    std::vector<double> numbers;
    std::vector<std::string> tokens;
    EXPECT_NE(MotionFiles::readNumbers(acts.path("none.txt"), 3, numbers), "");
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("none.txt"), 2, tokens), "");
    EXPECT_EQ(numbers, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(tokens, (std::vector<std::string>{"0", "0"}));
}

TEST(MotionFiles, ReportIsOneLineNamingTheFile)
{
    testing::internal::CaptureStderr();
    MotionFiles::report("./Acts/X.txt", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    MotionFiles::report("./Acts/X.txt", "cannot be read");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "motion file ./Acts/X.txt cannot be read\n");
}

TEST(MotionFiles, TokensKeepTheirCharacters)
{
    ScratchActs acts;
    acts.write("t.txt", "-0.000 0.50\n1e-3");
    std::vector<std::string> tokens;
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("t.txt"), 4, tokens), "");
    EXPECT_EQ(tokens, (std::vector<std::string>{"-0.000", "0.50", "1e-3", "0"}));
}

TEST(MotionFiles, TokenWithFrameSeparatorIsRejected)
{
    ScratchActs acts;
    acts.write("t.txt", "1 2z 3");
    std::vector<std::string> tokens;
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("t.txt"), 3, tokens), "");
    EXPECT_EQ(tokens, (std::vector<std::string>{"1", "0", "0"}));
}

struct LineCase
{
    const char* name;
    std::string content;
    std::vector<std::string> expected;
    bool reported;
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

class MotionFilesLines : public testing::TestWithParam<LineCase>
{
};

TEST_P(MotionFilesLines, KeepsCommandLinesWithinBounds)
{
    const LineCase& c = GetParam();
    ScratchActs acts;
    acts.write("k.txt", c.content);
    std::vector<std::string> lines{"(he1 7)"};
    const std::vector<std::string> faults = MotionFiles::readCommandLines(acts.path("k.txt"), 3, 10, lines);
    EXPECT_EQ(lines, c.expected);
    EXPECT_EQ(faults.empty(), !c.reported) << testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionFilesLines,
    testing::Values(
        LineCase{"OnlyParenthesisLines", "(he1 1)\n  (he2 2)\n\n# note\n(he1 3)", {"(he1 1)", "(he1 3)"}, false},
        LineCase{"CarriageReturnDropped", "(he1 1)\r\n(he2 2)\r\n", {"(he1 1)", "(he2 2)"}, false},
        LineCase{"LongestLineKept", "(he1 1.23)\n", {"(he1 1.23)"}, false},
        LineCase{"TooLongLineEndsReading", "(he1 1)\n(he1 1.234)\n(he2 2)\n", {"(he1 1)"}, true},
        LineCase{"TooLongSkippedLineEndsReading", "(he1 1)\n 1234567890\n(he2 2)\n", {"(he1 1)"}, true},
        LineCase{"TooLongLastLineWithoutBreak", "(he1 1)\n(he1 1.234)", {"(he1 1)"}, true},
        LineCase{"CarriageReturnNotCounted", "(he1 1.23)\r\n(he2 2)", {"(he1 1.23)", "(he2 2)"}, false},
        LineCase{"FarTooLongLineEndsReading", "(he1 1)\n(" + std::string(100, 'x') + "\n(he2 2)\n", {"(he1 1)"},
                 true},
        LineCase{"AtMostMaxLines", "(he1 1)\n(he1 2)\n x\n(he1 3)\n(he1 4)\n(he1 5)\n",
                 {"(he1 1)", "(he1 2)", "(he1 3)"}, true},
        LineCase{"MaxLinesThenOthers", "(he1 1)\n(he1 2)\n(he1 3)\n x\n\n", {"(he1 1)", "(he1 2)", "(he1 3)"},
                 false},
        LineCase{"FaultyLinesAreNotCounted", "(he1 x)\n(he1 1)\n(he1 y)\n(he1 2)\n(he1 3)\n",
                 {"(he1 1)", "(he1 2)", "(he1 3)"}, true}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(MotionFiles, MissingCommandFileGivesNoLines)
{
    ScratchActs acts;
    std::vector<std::string> lines{"(he1 7)"};
    EXPECT_EQ(MotionFiles::readCommandLines(acts.path("none.txt"), 3, 10, lines),
              std::vector<std::string>{"cannot be read; no stored line is sent"});
    EXPECT_TRUE(lines.empty());
}

// Lines as the delivered files and the hand-written tests write them.
TEST(MotionFiles, SoundCommandLinesPass)
{
    for (const char* line :
         {"(he1 0)", "(rle1 0) ", "(he1 1)(he2 1)", "(lae1 -0)(rae4 +2.5e-3)", "(lle6 1.5) (rle6 .5)\t(he2 -3.)",
          "(he1 0)(he2 0)(lle1 -4.0877)(rle1 -4.0877)(lle2 2.0209)(rle2 -2.0209)(lle3 4.0418)(rle3 4.0418)"
          "(lle4 0)(rle4 0)(lle5 0.2636)(rle5 0.2636)(lle6 -2.0209)(rle6 2.0209)(lae1 3.6744)(rae1 3.6744)"
          "(lae2 0.1837)(rae2 -0.1837)(lae3 0)(rae3 0)(lae4 0)(rae4 0)"})
        EXPECT_EQ(MotionFiles::commandLineFault(line), "") << line;
}

// How each kind of fault is named: the first faulty item and what is wrong with it.
TEST(MotionFiles, CommandLineFaultNamesTheItem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(lle1 nan)(rle1 -4.0877)", "item 1: \"nan\" is not a finite number"},
        {"(he1 0)(he2 -inf)", "item 2: \"-inf\" is not a finite number"},
        {"(he1 1e999)", "item 1: \"1e999\" is not a finite number"},
        {"(he1 abc)", "item 1: \"abc\" is not a finite number"},
        {"(he1 0x10)", "item 1: \"0x10\" is not a finite number"},
        {"(he1 0)(xyz1 2)", "item 2: \"xyz1\" is no effector name"},
        {"(hj1 0)", "item 1: \"hj1\" is no effector name"},
        {"(" "abcdefghijklmnopqrstuvwxyz 1)", "item 1: \"abcdefghijklmnopqrst...\" is no effector name"},
        {"(he1 0)(he2 0)(lle1 3.5125)(rle1 3.", "item 4: no closing parenthesis"},
        {"(he1 0)(he2 0)(lle1 3.5125)(rle1 3.(he1 10)(he2 0)", "item 4: no closing parenthesis"},
        {"(he1 0)(he", "item 2: \"he\" is no effector name"},
        {"(he1 0)(he2", "item 2: no number"},
        {"(he1 0)(", "item 2: no effector name"},
        {"(he1 0 1)", "item 1: no closing parenthesis"},
        {"(he1)", "item 1: no number"},
        {"()", "item 1: no effector name"},
        {"(he1 0))", "item 2: no opening parenthesis"},
        {"(he1 0)x(he2 0)", "item 2: no opening parenthesis"},
        {"((he1 0))", "item 1: no effector name"},
        {"", "no item"},
    };
    for (const auto& [line, fault] : cases) EXPECT_EQ(MotionFiles::commandLineFault(line), fault) << line;
}

// A FIFO, a device or a folder in place of a motion file: every reader
// names it and reads it as missing, without waiting in open.
struct NotRegularCase
{
    const char* name;
    bool fifo;  // else a folder
};

std::ostream& operator<<(std::ostream& os, const NotRegularCase& c) { return os << c.name; }

// Opens the FIFO's writing end now and then from one second on, so that a
// reader stuck in open comes free and the test fails instead of hanging.
class FifoRelease
{
public:
    explicit FifoRelease(std::string path) : mPath(std::move(path)), mThread([this] { run(); }) {}
    ~FifoRelease()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mDone = true;
        }
        mWake.notify_one();
        mThread.join();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mWake.wait_for(lock, std::chrono::seconds(1), [this] { return mDone; })) return;
        while (!mWake.wait_for(lock, std::chrono::milliseconds(10), [this] { return mDone; }))
        {
            const int fd = ::open(mPath.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    std::string mPath;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mDone = false;
    std::thread mThread;
};

class MotionFilesNotRegular : public testing::TestWithParam<NotRegularCase>
{
protected:
    void SetUp() override
    {
        path = acts.path("x.txt");
        if (GetParam().fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_directory(path);
        release.emplace(path);
    }

    // What a reader reported, as printed.
    std::string printed(const std::vector<std::string>& faults) const
    {
        testing::internal::CaptureStderr();
        MotionFiles::report(path, faults);
        return testing::internal::GetCapturedStderr();
    }
    std::string expected(const std::string& consequence) const
    {
        return "motion file " + path + " is not a regular file" + consequence + "\n";
    }

    ScratchActs acts;
    std::string path;
    std::optional<FifoRelease> release;
};

TEST_P(MotionFilesNotRegular, IsNamedAndReadAsMissing)
{
    const auto started = std::chrono::steady_clock::now();

    std::vector<double> numbers{7.0};
    EXPECT_EQ(printed({MotionFiles::readNumbers(path, 2, numbers)}), expected("; every joint it drives holds still"));
    EXPECT_EQ(numbers, (std::vector<double>{0, 0}));

    std::vector<std::string> lines{"(he1 7)"};
    EXPECT_EQ(printed(MotionFiles::readCommandLines(path, 3, 10, lines)), expected("; no stored line is sent"));
    EXPECT_TRUE(lines.empty());

    Action::KeyFrameTable table(24, std::vector<double>(1, 7.0));
    EXPECT_EQ(printed({KeyFrameFile::read(path, table)}), expected(""));
    EXPECT_TRUE(table.empty());

    Action::WalkPara para;
    EXPECT_EQ(printed({PeriodicFile::read(path, para)}), expected(""));
    EXPECT_EQ(para.ATPhiAlpha[JID_HEAD_1].A[0], -1000.0);

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MotionFilesNotRegular,
                         testing::Values(NotRegularCase{"Fifo", true}, NotRegularCase{"Folder", false}),
                         [](const testing::TestParamInfo<NotRegularCase>& info) { return std::string(info.param.name); });

} // namespace
