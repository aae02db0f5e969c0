#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Actions/AngledKick.h"
#include "Actions/GetUpBack.h"
#include "Actions/Kick.h"
#include "Actions/KeyFrameFile.h"
#include "Actions/MotionFileStream.h"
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

// Every reader against files beyond what its format can use, with the
// bounds of the delivered motions: a file over its reader's bound is not
// read and reads as missing; a file at the bound is read; a token longer
// than 64 characters ends the reading. Each is named once, a quoted token
// cut and its bytes outside printable ASCII escaped.
enum class Reader
{
    Numbers,      // a general-kick recording
    NumberTokens, // an angled-kick file
    CommandLines, // the back get-up
    KeyFrames,
    Periodic,
};

struct BoundCase
{
    const char* name;
    Reader reader;
    std::string content;
    std::uintmax_t sparseSize;        // > 0: a file of that many zero bytes instead of content
    std::vector<std::string> faults;  // each printed after "motion file <path> "
    std::string kept;                 // what the reader kept, as keptBy gives it
};

std::ostream& operator<<(std::ostream& os, const BoundCase& c) { return os << c.name; }

std::string joined(const std::vector<std::string>& words, std::size_t count)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < std::min(count, words.size()); ++i) out << (i ? " " : "") << words[i];
    return out.str();
}

// Reads path with reader as its motions do and reports as they do; returns
// what the reader kept, in short.
std::string keptBy(Reader reader, const std::string& path)
{
    std::ostringstream kept;
    switch (reader)
    {
    case Reader::Numbers:
    {
        std::vector<double> numbers;
        MotionFiles::report(path, MotionFiles::readNumbers(path, Kick::kNumbersPerFile, numbers));
        for (std::size_t i = 0; i < 4; ++i) kept << (i ? " " : "") << numbers.at(i);
        break;
    }
    case Reader::NumberTokens:
    {
        std::vector<std::string> tokens;
        MotionFiles::report(path, MotionFiles::readNumberTokens(path, AngledKick::kTokensPerFile, tokens));
        kept << joined(tokens, 4);
        break;
    }
    case Reader::CommandLines:
    {
        std::vector<std::string> lines;
        MotionFiles::report(path, MotionFiles::readCommandLines(path, GetUpBack::kMaxLines,
                                                                MotionFiles::kMaxCommandLineLength, lines));
        kept << joined(lines, lines.size());
        break;
    }
    case Reader::KeyFrames:
    {
        Action::KeyFrameTable table;
        MotionFiles::report(path, KeyFrameFile::read(path, table));
        if (table.empty())
            kept << "no table";
        else
            kept << table[Action::kStartTimeRow].size() << " frames";
        break;
    }
    case Reader::Periodic:
    {
        Action::WalkPara para;
        MotionFiles::report(path, PeriodicFile::read(path, para));
        const auto driven = std::count_if(std::begin(para.ATPhiAlpha), std::end(para.ATPhiAlpha),
                                          [](const Action::WalkPara::SubPara& sub) { return sub.A[0] != -1000.0; });
        kept << para.startupTime << " " << para.shutdownTime << ", " << driven << " driven";
        break;
    }
    }
    return kept.str();
}

class MotionFilesBounds : public testing::TestWithParam<BoundCase>
{
};

TEST_P(MotionFilesBounds, NamesWhatIsBeyondTheFormatOnceAndKeepsOnlyWhatIsSound)
{
    const BoundCase& c = GetParam();
    ScratchActs acts;
    if (c.sparseSize > 0)
        acts.writeSparse("f.txt", c.sparseSize);
    else
        acts.write("f.txt", c.content);
    const std::string path = acts.path("f.txt");

    const auto started = std::chrono::steady_clock::now();
    testing::internal::CaptureStderr();
    const std::string kept = keptBy(c.reader, path);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));

    std::string expected;
    for (const std::string& fault : c.faults) expected += "motion file " + path + " " + fault + "\n";
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(kept, c.kept);
}

const std::uintmax_t k300MB = 300u << 20;
const std::string kNoLine = "holds no usable command line; no stored line is sent";
// The first 20 of many zero bytes, as a message shows them.
const std::string kZeros = "\"" + [] {
    std::string shown;
    for (int i = 0; i < 20; ++i) shown += "\\x00";
    return shown;
}() + "...\"";

std::string tokenTooLong(int number, const std::string& shown)
{
    return "has a token too long (token " + std::to_string(number) + ", " + shown + ", more than 64 characters)";
}

// A number of 64 characters, the longest token there is: 0.000...01.
const std::string kLongestNumber = "0." + std::string(61, '0') + "1";
// Control bytes in a token of 70 characters.
const std::string kEscapeToken = "\x1b[31m" + std::string(63, '9') + "\a";

INSTANTIATE_TEST_SUITE_P(
    Cases, MotionFilesBounds,
    testing::Values(
        // Numbers: 252 tokens of up to 64 characters and a separator.
        BoundCase{"NumbersFarTooLarge", Reader::Numbers, "", k300MB,
                  {"is too large (314572800 bytes, at most 16380); every joint it drives holds still"}, "0 0 0 0"},
        BoundCase{"NumbersJustTooLarge", Reader::Numbers, "", 16381,
                  {"is too large (16381 bytes, at most 16380); every joint it drives holds still"}, "0 0 0 0"},
        BoundCase{"NumbersAtTheBoundAreRead", Reader::Numbers, "", 16380,
                  {tokenTooLong(1, kZeros) + "; it and the rest read as 0"}, "0 0 0 0"},
        BoundCase{"NumbersTokenWithControlBytes", Reader::Numbers, "1 2 " + kEscapeToken + " 4", 0,
                  {tokenTooLong(3, "\"\\x1b[31m999999999999999...\"") + "; it and the rest read as 0"}, "1 2 0 0"},
        BoundCase{"NumbersLongestToken", Reader::Numbers, "1 " + kLongestNumber + " 3 4", 0,
                  {"holds 4 of 252 numbers; the rest read as 0"}, "1 1e-62 3 4"},
        BoundCase{"NumbersBeyondSinglePrecision", Reader::Numbers, "1 3.5e38 3 4", 0,
                  {"has token 2 \"3.5e38\" that is out of single-precision range; it and the rest read as 0"},
                  "1 0 0 0"},
        BoundCase{"NumbersSinglePrecisionMaximum", Reader::Numbers, "-3.4028234663852886e38 2", 0,
                  {"holds 2 of 252 numbers; the rest read as 0"}, "-3.40282e+38 2 0 0"},
        BoundCase{"NumbersWordWithControlBytes", Reader::Numbers, "1 \x1b]0;\"x\\\x07 3", 0,
                  {"has token 2 \"\\x1b]0;\\\"x\\\\\\x07\" that is not a finite number; it and the rest read as 0"},
                  "1 0 0 0"},
        // Tokens: 180 tokens of up to 64 characters and a separator.
        BoundCase{"TokensFarTooLarge", Reader::NumberTokens, "", k300MB,
                  {"is too large (314572800 bytes, at most 11700); every joint it drives holds still"}, "0 0 0 0"},
        BoundCase{"TokensJustTooLarge", Reader::NumberTokens, "", 11701,
                  {"is too large (11701 bytes, at most 11700); every joint it drives holds still"}, "0 0 0 0"},
        BoundCase{"TokensLongTokenKeepsThoseBefore", Reader::NumberTokens, "0.50 -0.000 " + std::string(65, '7'), 0,
                  {tokenTooLong(3, "\"77777777777777777777...\"") + "; it and the rest read as 0"},
                  "0.50 -0.000 0 0"},
        BoundCase{"TokensBeyondSinglePrecision", Reader::NumberTokens, "1 -1e39 3", 0,
                  {"has token 2 \"-1e39\" that is out of single-precision range; it and the rest read as 0"},
                  "1 0 0 0"},
        // Command lines: 100 lines of 2047 characters, as many other lines.
        BoundCase{"LinesFarTooLarge", Reader::CommandLines, "", k300MB,
                  {"is too large (314572800 bytes, at most 409800); no stored line is sent"}, ""},
        BoundCase{"LinesJustTooLarge", Reader::CommandLines, "", 409801,
                  {"is too large (409801 bytes, at most 409800); no stored line is sent"}, ""},
        BoundCase{"LinesAtTheBoundAreRead", Reader::CommandLines, "", 409800,
                  {"has line 1 longer than 2047 characters; reading stopped there", kNoLine}, ""},
        BoundCase{"LinesFirstLineTooLong", Reader::CommandLines, "(" + std::string(2100, '1') + ")\n(he1 1)\n", 0,
                  {"has line 1 longer than 2047 characters; reading stopped there", kNoLine}, ""},
        BoundCase{"LinesBeyondSinglePrecision", Reader::CommandLines, "(he1 1e308)\n(he1 -3.4028234663852886e38)\n", 0,
                  {"has faulty line 1 (item 1: \"1e308\" is out of single-precision range); the line is skipped"},
                  "(he1 -3.4028234663852886e38)"},
        BoundCase{"LinesEffectorWithControlBytes", Reader::CommandLines, "(he1 0)(\x1b[2J\x7f\xff 1)\n(he1 2)", 0,
                  {"has faulty line 1 (item 2: \"\\x1b[2J\\x7f\\xff\" is no effector name); the line is skipped"},
                  "(he1 2)"},
        // Key frames: the header and 24 rows of 3001 tokens.
        BoundCase{"KeyFramesFarTooLarge", Reader::KeyFrames, "", k300MB,
                  {"is too large (314572800 bytes, at most 4681690)"}, "no table"},
        BoundCase{"KeyFramesJustTooLarge", Reader::KeyFrames, "", 4681691,
                  {"is too large (4681691 bytes, at most 4681690)"}, "no table"},
        BoundCase{"KeyFramesAtTheBoundAreRead", Reader::KeyFrames, "", 4681690, {tokenTooLong(1, kZeros)}, "no table"},
        BoundCase{"KeyFramesLongTokenInARow", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 " + kEscapeToken + "\n", 0,
                  {tokenTooLong(8, "\"\\x1b[31m999999999999999...\"")}, "no table"},
        BoundCase{"KeyFramesLongestToken", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 " + kLongestNumber + "\n", 0, {},
                  "1 frames"},
        // Periodic: the times and 22 lines of 11 tokens.
        BoundCase{"PeriodicFarTooLarge", Reader::Periodic, "", k300MB,
                  {"is too large (314572800 bytes, at most 15860)"}, "0.2 0.2, 0 driven"},
        BoundCase{"PeriodicJustTooLarge", Reader::Periodic, "", 15861, {"is too large (15861 bytes, at most 15860)"},
                  "0.2 0.2, 0 driven"},
        BoundCase{"PeriodicAtTheBoundIsRead", Reader::Periodic, "", 15860,
                  {tokenTooLong(1, kZeros) + "; reading stopped there"}, "0.2 0.2, 0 driven"},
        BoundCase{"PeriodicLongTokenKeepsTheLinesBefore", Reader::Periodic,
                  "0.5 0.5\nhj1 a 10 1 0 0\n" + kEscapeToken + " a 1 1 0 0\nhj2 a 10 1 0 0\n", 0,
                  {tokenTooLong(9, "\"\\x1b[31m999999999999999...\"") + "; reading stopped there"},
                  "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicJointNameWithControlBytes", Reader::Periodic,
                  "0.5 0.5\n\x1b]0;x\x07 a 1 1 0 0\nhj1 a 10 1 0 0\n", 0,
                  {"names no joint \"\\x1b]0;x\\x07\"; its line is skipped"}, "0.5 0.5, 1 driven"}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// A file that holds more than its size says (a file under /proc says 0):
// the stream stops at its bound and calls the file too large.
TEST(MotionFileStream, NeverReadsPastItsBoundWhateverTheSizeSays)
{
    const char* const path = "/proc/self/smaps";
    std::ifstream whole(path);
    const std::string all{std::istreambuf_iterator<char>(whole), {}};
    if (all.size() <= MotionFileStream::kBlockBytes) GTEST_SKIP() << path << " is too short here";

    MotionFileStream in(path, MotionFileStream::kBlockBytes);
    ASSERT_EQ(in.fault(), "");
    const std::string read{std::istreambuf_iterator<char>(in), {}};
    EXPECT_LE(read.size(), MotionFileStream::kBlockBytes);
    EXPECT_EQ(in.fault(), "is too large (more than 4096 bytes)");

    // A bound of less than one block: 2 lines of 1000 characters and 2 others.
    std::vector<std::string> lines{"(he1 7)"};
    EXPECT_EQ(MotionFiles::readCommandLines(path, 2, 1000, lines),
              std::vector<std::string>{"is too large (more than 4096 bytes); no stored line is sent"});
    EXPECT_TRUE(lines.empty());
}

// Each byte outside printable ASCII is shown as \xHH; quotes and
// backslashes are escaped; the cut falls after 20 bytes of the text.
TEST(MotionFiles, QuotedShowsOnlyPrintableAscii)
{
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "\"abc\""},
        {"", "\"\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\x1b[31m\x07\t\n\x7f\x80\xff~ ", "\"\\x1b[31m\\x07\\x09\\x0a\\x7f\\x80\\xff~ \""},
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        {std::string(20, 'x'), "\"" + std::string(20, 'x') + "\""},
        {std::string(21, 'x'), "\"" + std::string(20, 'x') + "...\""},
        {std::string(25, '\x1b'), "\"" + [] {
             std::string shown;
             for (int i = 0; i < 20; ++i) shown += "\\x1b";
             return shown;
         }() + "...\""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(MotionFiles::quoted(text), shown) << shown;
}

} // namespace
