/*
 * Runs each format's reader on the written file and turns any kept value outside its format's
 * bounds into a finding through report or require. run dispatches on the target's format. Each
 * checker reads the file and passes every fault text through oneLine. It then checks sizes against
 * the format's counts and passes every kept number through sendable. The Numbers format is read
 * twice, as doubles and as tokens, and the two results are compared entry by entry.
 */
#include "ReaderCheck.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "Actions/KeyFrameFile.h"
#include "Actions/MotionFileTokens.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicFade.h"
#include "Actions/PeriodicFile.h"
#include "CommandText.h"
#include "FuzzFinding.h"

using FuzzFinding::report;
using FuzzFinding::require;

namespace {

// Far beyond any fault a reader writes: its quoted parts are cut short.
constexpr std::size_t kMaxFaultLength = 512;

constexpr double kTwoPi = 6.283185307179586;

std::string text(double value)
{
    // 32 bytes hold any %.17g double. DBL_MAX prints as -1.7976931348623157e+308 when negative, 24
    // characters, and 17 significant digits give back the same double.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

} // namespace

void ReaderCheck::run(const MotionTarget& target, const std::string& path)
{
    switch (target.format)
    {
    case MotionTarget::Format::KeyFrames: return keyFrames(path);
    case MotionTarget::Format::Periodic: return periodic(path);
    case MotionTarget::Format::Numbers: return numbers(path, target.count);
    case MotionTarget::Format::NumberTokens: return numberTokens(path, target.count);
    case MotionTarget::Format::CommandLines: return commandLines(path, target.count);
    }
}

void ReaderCheck::keyFrames(const std::string& path)
{
    Action::KeyFrameTable table;
    const std::string fault = KeyFrameFile::read(path, table);
    oneLine(fault);
    // An empty table is allowed only with a fault that says why.
    require(!table.empty() || !fault.empty(), "key frames: an empty table without a fault");
    // The checks below index rows and frames, so an empty table stops here.
    if (table.empty()) return;
    require(table.size() == Action::kKeyFrameRows, "key frames: " + std::to_string(table.size()) + " rows");
    // The end-time row sets the frame count that every row is held to.
    const std::size_t frames = table[Action::kEndTimeRow].size();
    require(frames >= 1 && frames <= KeyFrameFile::kMaxFrames, "key frames: " + std::to_string(frames) + " frames");
    for (const std::vector<double>& row : table)
    {
        require(row.size() == frames, "key frames: rows of unequal length");
        for (const double value : row) sendable(value, "key frames: a table value");
    }
    keyFrameTimes(table);
}

void ReaderCheck::keyFrameTimes(const Action::KeyFrameTable& table)
{
    const std::vector<double>& starts = table[Action::kStartTimeRow];
    const std::vector<double>& ends = table[Action::kEndTimeRow];
    for (std::size_t i = 0; i < ends.size(); ++i)
    {
        // Each frame is checked against itself and against the one before it: starts and ends must
        // each never decrease.
        if (ends[i] < starts[i]) report("key frames: frame " + std::to_string(i + 1) + " ends before it starts");
        if (i > 0 && (starts[i] < starts[i - 1] || ends[i] < ends[i - 1]))
            report("key frames: times run backwards at frame " + std::to_string(i + 1));
    }
    // ends is not empty here, because keyFrames has required at least one frame before calling.
    require(ends.back() <= Action::kLongestRun, "key frames: a run of " + text(ends.back()) + " s");
}

void ReaderCheck::periodic(const std::string& path)
{
    Action::WalkPara para;
    oneLine(PeriodicFile::read(path, para));
    require(PeriodicFade::isUsableRampTime(para.startupTime), "periodic: start-up time " + text(para.startupTime));
    require(PeriodicFade::isUsableRampTime(para.shutdownTime), "periodic: shut-down time " + text(para.shutdownTime));
    for (const Action::WalkPara::SubPara& sub : para.ATPhiAlpha) periodicTerms(sub);
}

// A term is either not given at all or playable over the longest run.
void ReaderCheck::periodicTerms(const Action::WalkPara::SubPara& sub)
{
    for (int k = 0; k < Action::WalkPara::SubPara::kTerms; ++k)
    {
        // kNotGiven in T marks an absent term, and then all four fields must be kNotGiven.
        // Action's sineTarget tests only the amplitude, so a term stored in part would still be
        // played.
        if (sub.T[k] == Action::kNotGiven)
        {
            require(sub.A[k] == Action::kNotGiven && sub.phi[k] == Action::kNotGiven &&
                        sub.alpha[k] == Action::kNotGiven,
                    "periodic: a term stored in part");
            continue;
        }
        // The negated form also reports NaN, which fails both comparisons.
        if (!(sub.T[k] > 0.0 && sub.T[k] <= Action::kLongestRun)) report("periodic: period " + text(sub.T[k]));
        // This mirrors the sine argument 2π·t/T of Action's sineTarget at the largest t a run
        // reaches. A subnormal period such as 5e-324 makes it infinite even though it passed the
        // range check above.
        if (!std::isfinite(kTwoPi * (Action::kLongestRun + CycleTime) / sub.T[k]))
            report("periodic: period " + text(sub.T[k]) + " overflows the sine's phase");
        sendable(sub.A[k], "periodic: an amplitude");
        sendable(sub.phi[k], "periodic: a phase");
        sendable(sub.alpha[k], "periodic: an offset");
    }
}

// Both number readers, which must agree number for number.
void ReaderCheck::numbers(const std::string& path, std::size_t count)
{
    std::vector<double> values;
    oneLine(MotionFiles::readNumbers(path, count, values));
    // There must be exactly count values, because the loop below indexes both vectors up to count.
    require(values.size() == count, "numbers: " + std::to_string(values.size()) + " of " + std::to_string(count));
    for (const double value : values) sendable(value, "numbers: a number");
    std::vector<std::string> tokens;
    MotionFiles::readNumberTokens(path, count, tokens);
    require(tokens.size() == count, "numbers: " + std::to_string(tokens.size()) + " tokens");
    for (std::size_t i = 0; i < count; ++i)
    {
        double value = 0.0;
        // isSoundNumber also returns the parsed value, so the token and number readers must agree
        // exactly, value for value, on the same text.
        if (!CommandText::isSoundNumber(tokens[i], &value) || value != values[i])
            report("numbers: token " + std::to_string(i + 1) + " \"" + tokens[i] + "\" is not the number read, " +
                   text(values[i]));
    }
}

void ReaderCheck::numberTokens(const std::string& path, std::size_t count)
{
    std::vector<std::string> tokens;
    oneLine(MotionFiles::readNumberTokens(path, count, tokens));
    require(tokens.size() == count, "tokens: " + std::to_string(tokens.size()) + " of " + std::to_string(count));
    // A token must be no longer than kMaxTokenLength as well as a sound number.
    for (const std::string& token : tokens)
        if (token.size() > MotionFileTokens::kMaxTokenLength || !CommandText::isSoundNumber(token))
            report("tokens: \"" + token + "\" is no sound number");
}

void ReaderCheck::commandLines(const std::string& path, std::size_t maxLines)
{
    std::vector<std::string> lines;
    const std::vector<std::string> faults =
        MotionFiles::readCommandLines(path, maxLines, MotionFiles::kMaxCommandLineLength, lines);
    for (const std::string& fault : faults) oneLine(fault);
    // Each file must give back at least one stored line or one fault.
    require(!lines.empty() || !faults.empty(), "command lines: none stored and no fault");
    require(lines.size() <= maxLines, "command lines: " + std::to_string(lines.size()) + " stored");
    for (const std::string& line : lines)
    {
        if (line.size() > MotionFiles::kMaxCommandLineLength)
            report("command lines: one of " + std::to_string(line.size()) + " characters");
        // A stored line must open with '(' and keep no carriage return from a CRLF line ending.
        if (line.front() != '(' || line.back() == '\r')
            report("command lines: \"" + line + "\" begins with no '(' or ends with a carriage return");
        std::vector<CommandText::Item> items;
        const std::string fault = CommandText::parse(line, items);
        // A line that parses to no items is reported too, even with an empty fault text.
        if (!fault.empty() || items.empty()) report("command lines: \"" + line + "\" " + fault);
    }
}

void ReaderCheck::sendable(double value, const char* what)
{
    // Values beyond FLT_MAX do not fit single precision; NaN and the infinities fail isfinite.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) report(std::string(what) + " of " + text(value));
}

void ReaderCheck::oneLine(const std::string& fault)
{
    // A fault longer than kMaxFaultLength is reported before its bytes are checked.
    if (fault.size() > kMaxFaultLength) report("a fault of " + std::to_string(fault.size()) + " characters");
    // char may be signed, so bytes from 0x80 up can be negative and then fail c < 0x20. Tabs and
    // newlines fail too, which keeps a fault on one line.
    for (const char c : fault)
        if (c < 0x20 || c > 0x7e) report("a fault with a byte outside printable ASCII: " + fault);
}
