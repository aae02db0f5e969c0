/*
 * Tests the motion-file readers against crafted files. Each test writes content into a ScratchActs
 * folder, runs a reader, and compares two things: what the reader kept and the fault text it
 * returned or printed through MotionFiles::report. The parameterised suites cover numbers, number
 * tokens and command lines, files that are not regular, and the byte, line and token bounds of
 * every reader, including the key-frame and periodic readers. Further tests cover command-line
 * validation, MotionFileStream's byte cap and byte-order-mark skipping, and MotionFiles::quoted.
 * Two checks use timing: the not-regular and bounds tests must each finish within 500 ms, which
 * shows that no reader blocks in open or reads far past its cap.
 */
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

// One row for the readNumbers suite: the file content, the four numbers expected after reading it,
// and whether a fault string is expected.
struct NumberCase
{
    // Used as the gtest parameter name by the suite's name lambda, so it must be a unique
    // identifier of letters, digits and underscores.
    const char* name;
    const char* content;
    // Always four entries, because the test asks readNumbers for exactly four numbers.
    std::vector<double> expected;
    // True when readNumbers must return a non-empty fault string, false when it must return an
    // empty one.
    bool reported;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.name; }

// Empty fixture; it only carries the NumberCase parameter type for TEST_P.
class MotionFilesNumbers : public testing::TestWithParam<NumberCase>
{
};

// Each case shows that reading stops at the first token that is not a finite in-range number and
// that the remaining slots become 0. For example, "1 abc 3 4" gives {1, 0, 0, 0}, so later sound
// numbers are not picked up.
TEST_P(MotionFilesNumbers, ReadsBoundedAndNamesTheFault)
{
    const NumberCase& c = GetParam();
    ScratchActs acts;
    acts.write("f.txt", c.content);
    // The vector starts as {7.0} so that a four-entry result proves readNumbers replaces its
    // contents; appending would leave five entries starting with 7.
    std::vector<double> numbers{7.0};
    // The count of 4 bounds what is read: in "1\n2\t3   4 5 junk" the tokens after the fourth are
    // never examined, so no fault is returned.
    const std::string fault = MotionFiles::readNumbers(acts.path("f.txt"), 4, numbers);
    EXPECT_EQ(numbers, c.expected);
    // The fault text is streamed into the failure message, so an unexpected fault shows what
    // readNumbers said.
    EXPECT_EQ(fault.empty(), !c.reported) << fault;
}

// The lambda turns each case's name into the test name, e.g. Cases/MotionFilesNumbers.EmptyFile.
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

// A file that does not exist is reported, yet both readers still fill the requested count: numbers
// with 0.0 and tokens with the text "0".
TEST(MotionFiles, MissingFileReadsAsZeros)
{
    ScratchActs acts;
    std::vector<double> numbers;
    std::vector<std::string> tokens;
    // An expected fault is any non-empty string; only its presence is checked here, not its
    // wording.
    EXPECT_NE(MotionFiles::readNumbers(acts.path("none.txt"), 3, numbers), "");
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("none.txt"), 2, tokens), "");
    EXPECT_EQ(numbers, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(tokens, (std::vector<std::string>{"0", "0"}));
}

// report prints nothing for an empty fault string and otherwise exactly one line of the form
// "motion file <path> <fault>".
TEST(MotionFiles, ReportIsOneLineNamingTheFile)
{
    // Each CaptureStderr is paired with GetCapturedStderr before the next capture starts, as
    // gtest's internal capture requires.
    testing::internal::CaptureStderr();
    MotionFiles::report("./Acts/X.txt", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    MotionFiles::report("./Acts/X.txt", "cannot be read");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "motion file ./Acts/X.txt cannot be read\n");
}

// Tokens keep their spelling as written: "-0.000" and "0.50" are not normalised. Four are
// requested but three are present, so the fourth becomes "0" and a fault is returned.
TEST(MotionFiles, TokensKeepTheirCharacters)
{
    ScratchActs acts;
    acts.write("t.txt", "-0.000 0.50\n1e-3");
    std::vector<std::string> tokens;
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("t.txt"), 4, tokens), "");
    EXPECT_EQ(tokens, (std::vector<std::string>{"-0.000", "0.50", "1e-3", "0"}));
}

// A token with trailing letters ends token reading just as it ends number reading: "2z" and
// everything after it become "0".
TEST(MotionFiles, TokenWithFrameSeparatorIsRejected)
{
    ScratchActs acts;
    acts.write("t.txt", "1 2z 3");
    std::vector<std::string> tokens;
    EXPECT_NE(MotionFiles::readNumberTokens(acts.path("t.txt"), 3, tokens), "");
    EXPECT_EQ(tokens, (std::vector<std::string>{"1", "0", "0"}));
}

// One row for the readCommandLines suite: the file content, the lines expected to be kept, and
// whether any fault is expected.
struct LineCase
{
    const char* name;
    // A std::string rather than a const char* so that rows can build long content such as 100
    // repeated characters.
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
    // Each row reads with at most 3 kept lines and a line-length limit of 10 characters.
    const LineCase& c = GetParam();
    ScratchActs acts;
    acts.write("k.txt", c.content);
    // Pre-filled so that the result proves the output vector is replaced, not appended to.
    std::vector<std::string> lines{"(he1 7)"};
    // With a limit of 10, "(he1 1.23)" (exactly 10 characters) is kept, while "(he1 1.234)" (11
    // characters) ends the reading and is reported.
    const std::vector<std::string> faults = MotionFiles::readCommandLines(acts.path("k.txt"), 3, 10, lines);
    EXPECT_EQ(lines, c.expected);
    // readCommandLines returns a list of faults, so PrintToString shows all of them when the
    // expectation fails.
    EXPECT_EQ(faults.empty(), !c.reported) << testing::PrintToString(faults);
}

// Lines whose first character is not '(' are skipped silently, indented ones included. The length
// limit applies to skipped lines too, and a trailing '\r' is not counted. Faulty lines are
// reported and do not count toward the three. A fourth command line is reported, while other lines
// after the third are not.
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

// A missing command file clears the pre-filled lines and yields exactly one fault, which says no
// stored line is sent.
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
    // Whitespace between and after items, explicit signs, exponents, a leading or trailing decimal
    // point and a long run of items are all accepted without a fault.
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
    // The message names the first faulty item by its 1-based position and quotes the offending
    // token. Effector names longer than 20 characters are cut with "...". A line with no item at
    // all gives "no item".
    const std::pair<const char*, const char*> cases[] = {
        {"(lle1 nan)(rle1 -4.0877)", "item 1: \"nan\" is not a finite number"},
        {"(he1 0)(he2 -inf)", "item 2: \"-inf\" is not a finite number"},
        {"(he1 1e999)", "item 1: \"1e999\" is out of single-precision range"},
        {"(he1 -1e-400)", "item 1: \"-1e-400\" is too small for a number (it rounds to 0)"},
        {"(he1 abc)", "item 1: \"abc\" is not a number"},
        {"(he1 0x10)", "item 1: \"0x10\" is not a number"},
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
    // The line itself is streamed into the failure message so that a failing case can be
    // identified.
    for (const auto& [line, fault] : cases) EXPECT_EQ(MotionFiles::commandLineFault(line), fault) << line;
}

// A FIFO, a device or a folder in place of a motion file: every reader
// names it and reads it as missing, without waiting in open.
struct NotRegularCase
{
    // Becomes the gtest parameter name for the two instantiations, Fifo and Folder.
    const char* name;
    bool fifo;  // else a folder
};

std::ostream& operator<<(std::ostream& os, const NotRegularCase& c) { return os << c.name; }

// Opens the FIFO's writing end now and then from one second on, so that a
// reader stuck in open comes free and the test fails instead of hanging.
class FifoRelease
{
public:
    // mThread is the last member declared, so mPath, the mutex, the condition variable and mDone
    // are all constructed before run starts on the new thread.
    explicit FifoRelease(std::string path) : mPath(std::move(path)), mThread([this] { run(); }) {}
    // Sets mDone under the lock and then notifies, so run leaves its current wait at once. The
    // join must follow, because destroying a joinable std::thread terminates the program.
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
        // For the first second nothing is opened, so a test that ends quickly never touches the
        // path; the wait returns true only when mDone was set.
        if (mWake.wait_for(lock, std::chrono::seconds(1), [this] { return mDone; })) return;
        // After that, every 10 ms it opens the writing end without blocking. POSIX makes such an
        // open of a FIFO fail while no reader has it open, so it succeeds only when a reader is
        // waiting in open. Closing at once then gives that reader end of file.
        while (!mWake.wait_for(lock, std::chrono::milliseconds(10), [this] { return mDone; }))
        {
            // For a folder this open fails, which is harmless; the loop then only waits for mDone.
            const int fd = ::open(mPath.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    std::string mPath;
    std::mutex mMutex;
    std::condition_variable mWake;
    // Guarded by mMutex; read by run's wait predicates and set only by the destructor.
    bool mDone = false;
    std::thread mThread;
};

class MotionFilesNotRegular : public testing::TestWithParam<NotRegularCase>
{
protected:
    // Creates x.txt as a FIFO or as a folder, then starts the release helper on it. ASSERT_EQ
    // leaves SetUp early if mkfifo fails, so no helper is started then.
    void SetUp() override
    {
        path = acts.path("x.txt");
        if (GetParam().fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_directory(path);
        // release is declared after acts, so it is destroyed first and its thread is joined while
        // the scratch folder still exists.
        release.emplace(path);
    }

    // What a reader reported, as printed.
    std::string printed(const std::vector<std::string>& faults) const
    {
        // Routes the reader's faults through report so the test compares exactly the text a motion
        // would print.
        testing::internal::CaptureStderr();
        MotionFiles::report(path, faults);
        return testing::internal::GetCapturedStderr();
    }
    // A consequence is appended after "is not a regular file"; the key-frame and periodic readers
    // add none.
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
    // The 500 ms bound at the end lies below FifoRelease's one-second delay, so a reader that
    // blocked in open would be released only late and would fail that check.
    const auto started = std::chrono::steady_clock::now();

    // Pre-filled with 7.0 so that the two zeros afterwards show the file was read as missing.
    std::vector<double> numbers{7.0};
    EXPECT_EQ(printed({MotionFiles::readNumbers(path, 2, numbers)}), expected("; every joint it drives holds still"));
    EXPECT_EQ(numbers, (std::vector<double>{0, 0}));

    std::vector<std::string> lines{"(he1 7)"};
    EXPECT_EQ(printed(MotionFiles::readCommandLines(path, 3, 10, lines)), expected("; no stored line is sent"));
    EXPECT_TRUE(lines.empty());

    // A 24-row table of 7.0 values, to show that a refused file leaves the table empty.
    Action::KeyFrameTable table(24, std::vector<double>(1, 7.0));
    EXPECT_EQ(printed({KeyFrameFile::read(path, table)}), expected(""));
    EXPECT_TRUE(table.empty());

    Action::WalkPara para;
    EXPECT_EQ(printed({PeriodicFile::read(path, para)}), expected(""));
    // A head joint left at A[0] == -1000.0 is what keptBy also treats as not driven, so this shows
    // that no joint line was taken.
    EXPECT_EQ(para.ATPhiAlpha[JID_HEAD_1].A[0], -1000.0);

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
}

// Two kinds: a FIFO, and a folder in place of the motion file.
INSTANTIATE_TEST_SUITE_P(Kinds, MotionFilesNotRegular,
                         testing::Values(NotRegularCase{"Fifo", true}, NotRegularCase{"Folder", false}),
                         [](const testing::TestParamInfo<NotRegularCase>& info) { return std::string(info.param.name); });

// Every reader against files beyond what its format uses, with the bounds
// of the delivered motions: each keeps what its format uses and ignores the
// rest as the format says; it stops at the byte cap and keeps what it read;
// a leading byte-order mark is skipped; a token too long to hold is skipped
// where the format ignores it and is a bad number where a number must
// stand. Each fault is named once, a quoted token cut and its bytes outside
// printable ASCII escaped.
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

// Joins the first count words with single spaces; a count above the vector's size is clipped by
// std::min.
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
    // Each branch reads with the bounds the motion classes use and reports through report, so the
    // test's stderr capture sees exactly what a motion would print. The kept value comes back as
    // short text.
    std::ostringstream kept;
    switch (reader)
    {
    case Reader::Numbers:
    {
        std::vector<double> numbers;
        MotionFiles::report(path, MotionFiles::readNumbers(path, Kick::kNumbersPerFile, numbers));
        // at() would throw if readNumbers filled fewer than four entries; Kick::kNumbersPerFile is
        // 252 according to the messages in the cases.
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
        // Up to three lines are listed in full; longer results show only the count and the last
        // line, which keeps expected strings short for 100-line files.
        if (lines.size() <= 3)
            kept << joined(lines, lines.size());
        else
            kept << lines.size() << " lines, the last " << lines.back();
        break;
    }
    case Reader::KeyFrames:
    {
        Action::KeyFrameTable table;
        MotionFiles::report(path, KeyFrameFile::read(path, table));
        // An empty table means the file was refused; otherwise the frame count is the size of the
        // kStartTimeRow row.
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
        // A joint counts as driven when its A[0] differs from -1000.0, the value it keeps when no
        // line set it.
        const auto driven = std::count_if(std::begin(para.ATPhiAlpha), std::end(para.ATPhiAlpha),
                                          [](const Action::WalkPara::SubPara& sub) { return sub.A[0] != -1000.0; });
        kept << para.startupTime << " " << para.shutdownTime << ", " << driven << " driven";
        break;
    }
    }
    return kept.str();
}

// Repeats line count times, each copy followed by "\n".
std::string commandLines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += line + "\n";
    return text;
}

// Stands in a row's content for more than the byte cap of blanks, written
// out only when the row runs; kPastTheCapInLines for as many blank lines.
const std::string kPastTheCap = "<blanks past the cap>";
const std::string kPastTheCapInLines = "<blank lines past the cap>";

// Replaces the first occurrence of each marker with generated blanks, so the multi-megabyte
// content exists only while its row runs. 9u << 20 is 9437184 spaces, above the 8388608-byte cap.
// 4500 lines of 2000 spaces plus "\n" are 9004500 bytes, also above the cap, while each line stays
// under the 2047-character line limit.
std::string expanded(std::string content)
{
    // Captureless lambdas convert to plain function pointers, which lets the markers share one
    // array type.
    const std::pair<const std::string*, std::string (*)()> markers[] = {
        {&kPastTheCap, [] { return std::string(9u << 20, ' '); }},
        {&kPastTheCapInLines, [] { return commandLines(4500, std::string(2000, ' ')); }},
    };
    // Only the first occurrence of each marker is replaced, which is all any row uses.
    for (const auto& [marker, blanks] : markers)
    {
        const std::size_t at = content.find(*marker);
        if (at != std::string::npos) content.replace(at, marker->size(), blanks());
    }
    return content;
}

class MotionFilesBounds : public testing::TestWithParam<BoundCase>
{
};

// The printed lines must match the expected faults in order and with nothing else, so a fault
// printed twice or left unprinted fails the test.
TEST_P(MotionFilesBounds, NamesWhatIsBeyondTheFormatOnceAndKeepsOnlyWhatIsSound)
{
    const BoundCase& c = GetParam();
    ScratchActs acts;
    // A sparse file gives a large size, such as 300 MB, without writing its bytes. Reading it
    // within 500 ms shows the reader stops at its cap.
    if (c.sparseSize > 0)
        acts.writeSparse("f.txt", c.sparseSize);
    else
        acts.write("f.txt", expanded(c.content));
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

// 300u << 20 is 314572800 bytes, far beyond the 8388608-byte cap.
const std::uintmax_t k300MB = 300u << 20;
// A file past the byte cap.
const std::string kCut = "is longer than 8388608 bytes; only those are read";
const std::string kNotPlayed = "; the motion is not played";
const std::string kNoLineSent = "; no stored line is sent";
const std::string kByteOrderMark = "\xEF\xBB\xBF";
// The first 20 of many zero bytes, as a message shows them.
const std::string kZeros = "\"" + [] {
    std::string shown;
    for (int i = 0; i < 20; ++i) shown += "\\x00";
    return shown;
}() + "...\"";

// The message for a token longer than 64 characters, given its 1-based position and its quoted
// form.
std::string longToken(int number, const std::string& shown)
{
    return "has token " + std::to_string(number) + " " + shown + " that is longer than 64 characters";
}

// A number of 64 characters, the longest token there is: 0.000...01.
const std::string kLongestNumber = "0." + std::string(61, '0') + "1";
// Control bytes in a token of 70 characters.
const std::string kEscapeToken = "\x1b[31m" + std::string(63, '9') + "\a";
// Shows the escape token's first 20 bytes: the five bytes of the colour sequence and then 15
// nines.
const std::string kEscapeShown = "\"\\x1b[31m999999999999999...\"";
// 17-digit numbers, frames of six per line with CRLF line ends.
std::string longNumberFrames(int frames)
{
    std::string text;
    for (int k = 0; k < frames; ++k)
    {
        for (int j = 0; j < 6; ++j) text += (j ? " " : "") + std::string("-1.2345678901234567");
        text += "\r\n";
    }
    return text;
}
// A sound command line of 2047 characters.
const std::string kLongestCommandLine = "(he1 1)" + std::string(MotionFiles::kMaxCommandLineLength - 7, ' ');

// The rows are grouped by reader. Each group covers a 300 MB sparse file, content cut at the cap,
// a leading byte-order mark, over-long tokens, and numbers out of single-precision range or
// rounding to zero. Key-frame rows also refuse times that run backwards or last past 60 s; 60 is
// accepted and 60.01 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, MotionFilesBounds,
    testing::Values(
        // Numbers: the first 252 are used.
        BoundCase{"NumbersFarTooLarge", Reader::Numbers, "", k300MB,
                  {kCut + "; they hold 0 of 252 numbers, and the rest read as 0"}, "0 0 0 0"},
        BoundCase{"NumbersZeroBytes", Reader::Numbers, "", 20000,
                  {longToken(1, kZeros) + "; it and the rest read as 0"}, "0 0 0 0"},
        BoundCase{"NumbersAfterTheUsedOnesAreNotRead", Reader::Numbers, longNumberFrames(200) + kEscapeToken, 0, {},
                  "-1.23457 -1.23457 -1.23457 -1.23457"},
        BoundCase{"NumbersKeptUpToTheCap", Reader::Numbers, "1 2" + kPastTheCap + "3", 0,
                  {kCut + "; they hold 2 of 252 numbers, and the rest read as 0"}, "1 2 0 0"},
        BoundCase{"NumbersByteOrderMark", Reader::Numbers, kByteOrderMark + "1 2 3 4", 0,
                  {"holds 4 of 252 numbers; the rest read as 0"}, "1 2 3 4"},
        BoundCase{"NumbersTokenWithControlBytes", Reader::Numbers, "1 2 " + kEscapeToken + " 4", 0,
                  {longToken(3, kEscapeShown) + "; it and the rest read as 0"}, "1 2 0 0"},
        BoundCase{"NumbersLongestToken", Reader::Numbers, "1 " + kLongestNumber + " 3 4", 0,
                  {"holds 4 of 252 numbers; the rest read as 0"}, "1 1e-62 3 4"},
        BoundCase{"NumbersBeyondSinglePrecision", Reader::Numbers, "1 3.5e38 3 4", 0,
                  {"has token 2 \"3.5e38\" that is out of single-precision range; it and the rest read as 0"},
                  "1 0 0 0"},
        BoundCase{"NumbersBeyondDoublePrecision", Reader::Numbers, "1 2 -1e999 4", 0,
                  {"has token 3 \"-1e999\" that is out of single-precision range; it and the rest read as 0"},
                  "1 2 0 0"},
        BoundCase{"NumbersTooSmall", Reader::Numbers, "1 1e-400 3 4", 0,
                  {"has token 2 \"1e-400\" that is too small for a number (it rounds to 0); it and the rest read "
                   "as 0"},
                  "1 0 0 0"},
        BoundCase{"NumbersSinglePrecisionMaximum", Reader::Numbers, "-3.4028234663852886e38 2", 0,
                  {"holds 2 of 252 numbers; the rest read as 0"}, "-3.40282e+38 2 0 0"},
        BoundCase{"NumbersWordWithControlBytes", Reader::Numbers, "1 \x1b]0;\"x\\\x07 3", 0,
                  {"has token 2 \"\\x1b]0;\\\"x\\\\\\x07\" that is not a number; it and the rest read as 0"},
                  "1 0 0 0"},
        // Tokens: the first 180 are used.
        BoundCase{"TokensFarTooLarge", Reader::NumberTokens, "", k300MB,
                  {kCut + "; they hold 0 of 180 numbers, and the rest read as 0"}, "0 0 0 0"},
        BoundCase{"TokensHundredTwentyFramesOfLongNumbers", Reader::NumberTokens, longNumberFrames(120), 0, {},
                  "-1.2345678901234567 -1.2345678901234567 -1.2345678901234567 -1.2345678901234567"},
        BoundCase{"TokensByteOrderMark", Reader::NumberTokens, kByteOrderMark + longNumberFrames(30), 0, {},
                  "-1.2345678901234567 -1.2345678901234567 -1.2345678901234567 -1.2345678901234567"},
        BoundCase{"TokensLongTokenKeepsThoseBefore", Reader::NumberTokens, "0.50 -0.000 " + std::string(65, '7'), 0,
                  {longToken(3, "\"77777777777777777777...\"") + "; it and the rest read as 0"},
                  "0.50 -0.000 0 0"},
        BoundCase{"TokensBeyondSinglePrecision", Reader::NumberTokens, "1 -1e39 3", 0,
                  {"has token 2 \"-1e39\" that is out of single-precision range; it and the rest read as 0"},
                  "1 0 0 0"},
        // Command lines: the first 100 sound ones are stored.
        BoundCase{"LinesFarTooLarge", Reader::CommandLines, "", k300MB,
                  {"has line 1 longer than 2047 characters; reading stopped there" + kNoLineSent}, ""},
        BoundCase{"LinesHundredThenLongOnes", Reader::CommandLines,
                  commandLines(100, "(he1 1)") + commandLines(300, kLongestCommandLine + "x"), 0,
                  {"holds more than 100 command lines; line 101 and the rest are ignored"},
                  "100 lines, the last (he1 1)"},
        BoundCase{"LinesHundredThenComments", Reader::CommandLines,
                  commandLines(99, "(he1 1)") + "(he2 2)\n" + commandLines(3, "#" + std::string(5000, '#')), 0, {},
                  "100 lines, the last (he2 2)"},
        BoundCase{"LinesKeptUpToTheCap", Reader::CommandLines, "(he1 1)\n" + kPastTheCap + "\n(he1 2)\n", 0,
                  {"has line 2 longer than 2047 characters; reading stopped there"}, "(he1 1)"},
        BoundCase{"LinesKeptUpToTheCapOfShortLines", Reader::CommandLines,
                  "(he1 1)\n" + kPastTheCapInLines + "(he1 2)\n", 0, {kCut}, "(he1 1)"},
        BoundCase{"LinesManyFaultyOnesNamedTenThenCounted", Reader::CommandLines,
                  "(he1 1)\n" + commandLines(2000, "(") + "(he1 2)\n", 0,
                  {"has faulty line 2 (item 1: no effector name); the line is skipped",
                   "has faulty line 3 (item 1: no effector name); the line is skipped",
                   "has faulty line 4 (item 1: no effector name); the line is skipped",
                   "has faulty line 5 (item 1: no effector name); the line is skipped",
                   "has faulty line 6 (item 1: no effector name); the line is skipped",
                   "has faulty line 7 (item 1: no effector name); the line is skipped",
                   "has faulty line 8 (item 1: no effector name); the line is skipped",
                   "has faulty line 9 (item 1: no effector name); the line is skipped",
                   "has faulty line 10 (item 1: no effector name); the line is skipped",
                   "has faulty line 11 (item 1: no effector name); the line is skipped",
                   "has 1990 more faulty lines; they are skipped too"},
                  "(he1 1) (he1 2)"},
        BoundCase{"LinesByteOrderMark", Reader::CommandLines, kByteOrderMark + "(he1 1)\n(he1 2)\r\n", 0, {},
                  "(he1 1) (he1 2)"},
        BoundCase{"LinesFirstLineTooLong", Reader::CommandLines, "(" + std::string(2100, '1') + ")\n(he1 1)\n", 0,
                  {"has line 1 longer than 2047 characters; reading stopped there" + kNoLineSent}, ""},
        BoundCase{"LinesBeyondSinglePrecision", Reader::CommandLines, "(he1 1e308)\n(he1 -3.4028234663852886e38)\n", 0,
                  {"has faulty line 1 (item 1: \"1e308\" is out of single-precision range); the line is skipped"},
                  "(he1 -3.4028234663852886e38)"},
        BoundCase{"LinesEffectorWithControlBytes", Reader::CommandLines, "(he1 0)(\x1b[2J\x7f\xff 1)\n(he1 2)", 0,
                  {"has faulty line 1 (item 2: \"\\x1b[2J\\x7f\\xff\" is no effector name); the line is skipped"},
                  "(he1 2)"},
        // Key frames: the table the header gives.
        BoundCase{"KeyFramesFarTooLarge", Reader::KeyFrames, "", k300MB, {kCut + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesZeroBytes", Reader::KeyFrames, "", 20000, {longToken(1, kZeros) + kNotPlayed},
                  "no table"},
        BoundCase{"KeyFramesAfterTheTableNotRead", Reader::KeyFrames,
                  "3 2\n0 0\n0 0.5\n1 5\n" + kEscapeToken + kPastTheCap, 0, {}, "1 frames"},
        BoundCase{"KeyFramesByteOrderMark", Reader::KeyFrames, kByteOrderMark + "3 2\n0 0\n0 0.5\n1 5\n", 0, {},
                  "1 frames"},
        BoundCase{"KeyFramesLongTokenInARow", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 " + kEscapeToken + "\n", 0,
                  {longToken(8, kEscapeShown) + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesLongestToken", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 " + kLongestNumber + "\n", 0, {},
                  "1 frames"},
        // Key frames: a bad token is named; times no run can play refuse the table.
        BoundCase{"KeyFramesNotANumberNamed", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 nan\n", 0,
                  {"has token 8 \"nan\" that is not a finite number" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesHexNamed", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 0x10\n", 0,
                  {"has token 8 \"0x10\" that is not a number" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesTargetBeyondSinglePrecision", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 1e300\n", 0,
                  {"has token 8 \"1e300\" that is out of single-precision range" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesTargetTooSmall", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1 1e-400\n", 0,
                  {"has token 8 \"1e-400\" that is too small for a number (it rounds to 0)" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesJointNumberWord", Reader::KeyFrames, "3 2\n0 0\n0 0.5\nx 5\n", 0,
                  {"has token 7 \"x\" that is not a number" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesJointNumberWithFraction", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1.5 5\n", 0,
                  {"has token 7 \"1.5\" that is not a whole number" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesEndsInsideAJointRow", Reader::KeyFrames, "3 2\n0 0\n0 0.5\n1\n", 0,
                  {"ends inside joint row 1" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesDroppedTimeNumberAnyDouble", Reader::KeyFrames, "3 2\n1e300 0\n-1e300 0.5\n1 5\n", 0, {},
                  "1 frames"},
        BoundCase{"KeyFramesDroppedTimeWord", Reader::KeyFrames, "3 2\nabc 0\n0 0.5\n1 5\n", 0,
                  {"has token 3 \"abc\" that is not a number" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesTimeBeyondSinglePrecision", Reader::KeyFrames, "3 2\n0 0\n0 1e39\n1 5\n", 0,
                  {"has token 6 \"1e39\" that is out of single-precision range" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesFrameEndsBeforeItStarts", Reader::KeyFrames, "3 2\n0 0.5\n0 0.4\n1 5\n", 0,
                  {"has frame 1 ending before it starts (0.5 s to 0.4 s)" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesStartTimesRunBackwards", Reader::KeyFrames, "3 3\n0 0.5 0.2\n0 0.6 0.7\n1 5 5\n", 0,
                  {"has times that run backwards at frame 2" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesEndTimesRunBackwards", Reader::KeyFrames, "3 3\n0 0 0.2\n0 0.6 0.5\n1 5 5\n", 0,
                  {"has times that run backwards at frame 2" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesZeroLengthFramesInOrder", Reader::KeyFrames, "3 3\n0 0 0\n0 0 0.5\n1 5 5\n", 0, {},
                  "2 frames"},
        BoundCase{"KeyFramesLastEndFarAway", Reader::KeyFrames, "3 2\n0 0\n0 1e30\n1 5\n", 0,
                  {"lasts 1e+30 s, longer than 60 s" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesLastEndJustPastTheLongestRun", Reader::KeyFrames, "3 2\n0 0\n0 60.01\n1 5\n", 0,
                  {"lasts 60.01 s, longer than 60 s" + kNotPlayed}, "no table"},
        BoundCase{"KeyFramesLastEndAtTheLongestRun", Reader::KeyFrames, "3 2\n0 0\n0 60\n1 5\n", 0, {}, "1 frames"},
        // Periodic: every joint line to the end of the file.
        BoundCase{"PeriodicFarTooLarge", Reader::Periodic, "", k300MB, {kCut}, "0.2 0.2, 0 driven"},
        BoundCase{"PeriodicSeparatorLine", Reader::Periodic,
                  "0.5 0.5\n" + std::string(70, '#') + "\nhj1 a 10 1 0 0\nhj2 a 10 1 0 0\n", 0,
                  {"names no joint \"" + std::string(20, '#') + "...\"; its line is skipped"}, "0.5 0.5, 2 driven"},
        BoundCase{"PeriodicLongLabel", Reader::Periodic,
                  "0.5 0.5\nhj1 " + std::string(65, 'a') + " 10 1 0 0 " + kEscapeToken + " 5 1 0 0\nhj2 a 10 1 0 0\n",
                  0, {}, "0.5 0.5, 2 driven"},
        BoundCase{"PeriodicLinesUpToTheCap", Reader::Periodic,
                  "0.5 0.5\nhj1 a 10 1 0 0\n" + kPastTheCap + "\nhj2 a 10 1 0 0\n", 0, {kCut}, "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicByteOrderMark", Reader::Periodic, kByteOrderMark + "0.5 0.5\nhj1 a 10 1 0 0\n", 0, {},
                  "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicLongNameSkipsItsLine", Reader::Periodic,
                  "0.5 0.5\nhj1 a 10 1 0 0\n" + kEscapeToken + " a 1 1 0 0\nhj2 a 10 1 0 0\n", 0,
                  {"names no joint " + kEscapeShown + "; its line is skipped"}, "0.5 0.5, 2 driven"},
        BoundCase{"PeriodicLongNumber", Reader::Periodic,
                  "0.5 0.5\nhj1 a 10 1 0 " + kEscapeToken + "\nhj2 a 10 1 0 0\n", 0,
                  {longToken(8, kEscapeShown) + "; the rest of its line is skipped"}, "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicBadNumberNamed", Reader::Periodic, "0.5 0.5\nhj1 a nan 1 0 0\nhj2 a 10 1 0 0\n", 0,
                  {"has token 5 \"nan\" that is not a finite number; the rest of its line is skipped"},
                  "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicAmplitudeBeyondSinglePrecision", Reader::Periodic, "0.5 0.5\nhj1 a 1e300 1 0 0\n", 0,
                  {"has token 5 \"1e300\" that is out of single-precision range; the rest of its line is skipped"},
                  "0.5 0.5, 0 driven"},
        BoundCase{"PeriodicPeriodTooShort", Reader::Periodic, "0.5 0.5\nhj1 a 10 1e-320 0 0\n", 0,
                  {"has token 6 \"1e-320\" that is a period too short to keep the sine's phase finite; the rest of "
                   "its line is skipped"},
                  "0.5 0.5, 0 driven"},
        BoundCase{"PeriodicShortestPeriod", Reader::Periodic, "0.5 0.5\nhj1 a 10 1e-290 0 0\n", 0, {},
                  "0.5 0.5, 1 driven"},
        BoundCase{"PeriodicPeriodLongerThanAnyRun", Reader::Periodic, "0.5 0.5\nhj1 a 10 60.5 0 0\n", 0,
                  {"has token 6 \"60.5\" that is a period longer than 60 s; the rest of its line is skipped"},
                  "0.5 0.5, 0 driven"},
        BoundCase{"PeriodicJointNameWithControlBytes", Reader::Periodic,
                  "0.5 0.5\n\x1b]0;x\x07 a 1 1 0 0\nhj1 a 10 1 0 0\n", 0,
                  {"names no joint \"\\x1b]0;x\\x07\"; its line is skipped"}, "0.5 0.5, 1 driven"}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// A file that holds more than its size says (a file under /proc says 0):
// the stream stops at its cap, keeps what it read and says so.
TEST(MotionFileStream, NeverReadsPastItsCapWhateverTheSizeSays)
{
    // Files under /proc report a size of 0 yet hold content, so only a cap counted while reading,
    // not the reported size, can stop the stream.
    const char* const path = "/proc/self/smaps";
    std::ifstream whole(path);
    const std::string all{std::istreambuf_iterator<char>(whole), {}};
    // The file must hold more than one block for the cap to be reached; otherwise the test is
    // skipped.
    if (all.size() <= MotionFileStream::kBlockBytes) GTEST_SKIP() << path << " is too short here";

    // Caps the stream at kBlockBytes, 4096 according to the expected cut note.
    MotionFileStream in(path, MotionFileStream::kBlockBytes);
    ASSERT_EQ(in.fault(), "");
    // Reads through the stream's buffer to its end; exactly kBlockBytes bytes must come out.
    const std::string read{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(read.size(), MotionFileStream::kBlockBytes);
    EXPECT_EQ(in.cutNote(), "is longer than 4096 bytes; only those are read");
}

// A byte-order mark is skipped at the start of a file only, whatever the
// file's length; a file of the mark alone is empty.
TEST(MotionFileStream, SkipsALeadingByteOrderMarkOnly)
{
    // Only a full mark at offset 0 is dropped: a partial mark, a mark later in the file and the
    // second of two marks all stay. The 10000-byte case shows that skipping does not depend on
    // file length.
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF(he1 1)", "(he1 1)"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB", "\xEF\xBB"},
        {"(he1 1)\xEF\xBB\xBF", "(he1 1)\xEF\xBB\xBF"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"\xEF\xBB\xBF" + std::string(10000, 'x'), std::string(10000, 'x')},
    };
    for (const auto& [content, expected] : cases)
    {
        // A fresh scratch folder for each case, so no file carries over between cases.
        ScratchActs acts;
        acts.write("f.txt", content);
        MotionFileStream in(acts.path("f.txt"));
        const std::string read{std::istreambuf_iterator<char>(in), {}};
        // The content is quoted so that a failing case shows its bytes readably.
        EXPECT_EQ(read, expected) << MotionFiles::quoted(content);
        // None of these files reaches the stream's default cap, so no cut note is expected.
        EXPECT_EQ(in.cutNote(), "");
    }
}

// Each byte outside printable ASCII is shown as \xHH; quotes and
// backslashes are escaped; the cut falls after 20 bytes of the text.
TEST(MotionFiles, QuotedShowsOnlyPrintableAscii)
{
    // Printable ASCII is kept, except that quotes and backslashes gain a backslash; every other
    // byte becomes \xHH in lowercase hex. The 20-byte cut counts bytes of the text, not shown
    // characters: 20 'x' are kept whole, 21 are cut, and 25 ESC bytes show 20 escapes and "...".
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
