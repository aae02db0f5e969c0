/*
 * Reads the plain-number and command-line motion files and checks the numbers in them. readNumbers
 * and readNumberTokens both go through readTokens, which takes number tokens until count is
 * reached or a bad token appears. readCommandLines goes through readLines and storeLines, which
 * use istream::getline with a bounded buffer and check each line that begins with '(' using
 * commandLineFault and ItemReader. The number checks build on one another: decimalFault parses,
 * numberFault adds the single-precision range, and the token forms add the length check and the
 * token's number. A fault is a string, with "" meaning none, and report prints it.
 */
#include "Actions/MotionFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "Actions/JointCommand.h"
#include "Actions/MotionFileStream.h"
#include "Actions/MotionFileTokens.h"
#include "WorldModel/Types.h"

namespace MotionFiles {

namespace {

// Reads up to count number tokens; stops at the first bad one.
std::string readTokens(const std::string& path, std::size_t count, std::vector<std::string>& tokens)
{
    tokens.clear();
    tokens.reserve(count);
    MotionFileStream in(path);
    // An unreadable file gives no tokens, so the callers fill all count places with zeros.
    if (!in.fault().empty()) return in.fault() + "; every joint it drives holds still";
    MotionFileTokens words(in);
    std::string fault;
    while (tokens.size() < count && words.next())
    {
        // A token is stored only after it passes, so isNumberToken can always parse each stored
        // token later.
        fault = numberTokenFault(words);
        if (!fault.empty())
        {
            fault += "; it and the rest read as 0";
            break;
        }
        tokens.emplace_back(words.token());
    }
    const std::string held = std::to_string(tokens.size()) + " of " + std::to_string(count) + " numbers";
    // The loop breaks before reaching count when a token is bad, so at count the fault is always
    // "". Tokens after count are never read, and extra numbers raise no fault.
    if (tokens.size() == count) return fault;
    const std::string cut = in.cutNote();
    // The cap comes first, because the missing numbers may lie past it. For example, 7 of 10 read
    // before the cap gives "...; they hold 7 of 10 numbers, and the rest read as 0".
    if (!cut.empty()) return cut + "; they hold " + held + ", and the rest read as 0";
    if (fault.empty()) fault = "holds " + held + "; the rest read as 0";
    return fault;
}

std::string tooLong(std::size_t lineNumber, std::size_t maxLength)
{
    return "has line " + std::to_string(lineNumber) + " longer than " + std::to_string(maxLength) +
           " characters; reading stopped there";
}

// Past the last line that can be stored: names the first further command
// line, if there is one, and ignores the rest.
std::string lookForMore(std::istream& in, std::size_t maxLines, std::size_t lineNumber)
{
    using Traits = std::istream::traits_type;
    for (;; ++lineNumber)
    {
        // Only the first character of each line is looked at, matching the '(' test in storeLines.
        const Traits::int_type c = in.peek();
        if (Traits::eq_int_type(c, Traits::eof())) return "";
        if (Traits::eq_int_type(c, Traits::to_int_type('(')))
            return "holds more than " + std::to_string(maxLines) + " command lines; line " +
                   std::to_string(lineNumber) + " and the rest are ignored";
        // The rest of the line is skipped whatever its length, so a long line past the bound is
        // not reported as too long.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

// Faulty lines named one by one; the rest are counted.
constexpr std::size_t kNamedFaultyLines = 10;

// Names a faulty line while few are named.
void noteFaultyLine(std::vector<std::string>& faults, std::size_t& faulty, std::size_t lineNumber,
                    const std::string& fault)
{
    // faulty counts every faulty line; because of the post-increment, the first ten are named.
    if (faulty++ < kNamedFaultyLines)
        faults.push_back("has faulty line " + std::to_string(lineNumber) + " (" + fault + "); the line is skipped");
}

// Stores the sound command lines until the end of the file or a bound;
// returns the fault that ended the reading early, or "". faulty counts the
// faulty lines.
std::string storeLines(std::istream& in, std::size_t maxLines, std::size_t maxLength,
                       std::vector<std::string>& lines, std::vector<std::string>& faults, std::size_t& faulty)
{
    // Room for one character too many and a carriage return: a longer line fails the read.
    std::vector<char> buf(maxLength + 3);
    for (std::size_t lineNumber = 1;; ++lineNumber)
    {
        // Checked before the read so that exactly maxLines lines are stored and lookForMore starts
        // at the next line.
        if (lines.size() == maxLines) return lookForMore(in, maxLines, lineNumber);
        // getline fails with eofbit set when a line brings no characters before the end of the
        // file, and without it when the line fills the buffer.
        if (!in.getline(buf.data(), static_cast<std::streamsize>(buf.size())))
            return in.eof() ? "" : tooLong(lineNumber, maxLength);
        // gcount includes the '\n' taken from the stream unless the end of the file ended the
        // line. For example, "(a 1)\n" gives 6, so length is 5.
        std::size_t length = static_cast<std::size_t>(in.gcount()) - (in.eof() ? 0 : 1);
        if (length > 0 && buf[length - 1] == '\r') --length;
        // This catches a line that fits the buffer but is still too long. With maxLength 2047 the
        // buffer holds 2049 characters, so a line of 2048 characters without '\r', or one that
        // fills the buffer just before the end of the file, arrives here.
        if (length > maxLength) return tooLong(lineNumber, maxLength);
        // A line whose first character is not '(' is skipped without being counted as faulty, even
        // if it starts with blanks before a '('.
        if (length == 0 || buf[0] != '(') continue;
        const std::string_view line(buf.data(), length);
        const std::string fault = commandLineFault(line);
        if (fault.empty())
            lines.emplace_back(line);
        else
            noteFaultyLine(faults, faulty, lineNumber, fault);
    }
}

// storeLines, with the faulty lines past the named ones counted in one fault.
std::string readLines(std::istream& in, std::size_t maxLines, std::size_t maxLength,
                      std::vector<std::string>& lines, std::vector<std::string>& faults)
{
    std::size_t faulty = 0;
    const std::string stop = storeLines(in, maxLines, maxLength, lines, faults, faulty);
    // The lines past the ten named ones are reported together as one more fault.
    if (faulty > kNamedFaultyLines)
        faults.push_back("has " + std::to_string(faulty - kNamedFaultyLines) +
                         " more faulty lines; they are skipped too");
    return stop;
}

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kWordEnds = " \t()";

// Parts of one command line, read from the front.
class ItemReader
{
public:
    explicit ItemReader(std::string_view line) : mRest(line) {}

    bool atEnd()
    {
        skipBlanks();
        return mRest.empty();
    }
    // Takes c if it comes next, blanks aside.
    bool take(char c)
    {
        skipBlanks();
        if (mRest.empty() || mRest.front() != c) return false;
        mRest.remove_prefix(1);
        return true;
    }
    // The next run of characters other than blanks and parentheses.
    std::string_view word()
    {
        skipBlanks();
        // When no word end follows, find_first_of returns npos and substr takes the whole rest.
        // Stopping at '(' and ')' splits "(x 1)" into its parts.
        const std::string_view word = mRest.substr(0, mRest.find_first_of(kWordEnds));
        mRest.remove_prefix(word.size());
        return word;
    }

private:
    // A rest made only of blanks gives npos, and min limits the removal to the rest's size.
    void skipBlanks() { mRest.remove_prefix(std::min(mRest.size(), mRest.find_first_not_of(kBlanks))); }

    std::string_view mRest;
};

// "" when the next item of items is "(effector number)", else what is wrong.
std::string itemFault(ItemReader& items)
{
    if (!items.take('(')) return "no opening parenthesis";
    const std::string_view name = items.word();
    // jid is filled only by findEffector; this code does not use it afterwards.
    JointID jid = JID_MAX;
    if (name.empty()) return "no effector name";
    if (!Types::instance()->findEffector(name, jid)) return quoted(name) + " is no effector name";
    const std::string_view number = items.word();
    if (number.empty()) return "no number";
    const std::string fault = numberFault(number);
    if (!fault.empty()) return quoted(number) + " " + fault;
    if (!items.take(')')) return "no closing parenthesis";
    return "";
}

} // namespace

std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 20;
    constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text.substr(0, kShown))
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (byte >= 0x20 && byte <= 0x7e)
            out += c;
        else
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    }
    // A text longer than 20 characters gets "..." inside the closing quote.
    return out + (text.size() > kShown ? "...\"" : "\"");
}

void report(const std::string& path, const std::string& fault)
{
    if (!fault.empty()) std::cerr << "motion file " << path << " " << fault << '\n';
}

void report(const std::string& path, const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults) report(path, fault);
}

void reportFolder(const std::string& dir)
{
    struct stat info = {};
    // A folder that exists and can be read and searched is not reported.
    if (::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(dir.c_str(), R_OK | X_OK) == 0) return;
    std::cerr << "motion folder " << dir << " is missing or cannot be read; each motion file it should hold is"
              << " named below (start the program in the folder that holds Acts/)\n";
}

std::string decimalFault(std::string_view token, double* value)
{
    constexpr std::string_view kNoNumber = "is not a number";
    const char* first = token.data();
    const char* last = first + token.size();
    // from_chars does not accept a leading '+', so it is removed here. A lone "+" and "+-1" are
    // refused, since without this check "+-1" would parse as -1.
    if (first != last && *first == '+')
    {
        ++first;
        if (first == last || *first == '-') return std::string(kNoNumber);
    }
    double parsed = 0.0;
    const auto res = std::from_chars(first, last, parsed, std::chars_format::general);
    // The whole token must be used, so "1.5x" is refused. "inf" and "nan" parse here and are
    // refused below as not finite.
    if (res.ptr != last || (res.ec != std::errc() && res.ec != std::errc::result_out_of_range))
        return std::string(kNoNumber);
    // from_chars leaves parsed unset when the value is out of range, so strtod is used to tell
    // which side it falls on: "1e400" gives a huge value and is too large, while "1e-400" gives 0
    // or a tiny value and is too small.
    if (res.ec == std::errc::result_out_of_range)
    {
        // Too large or too small for a double: strtod tells which.
        const bool large = std::fabs(std::strtod(std::string(first, last).c_str(), nullptr)) >= 1.0;
        return large ? "is out of single-precision range" : "is too small for a number (it rounds to 0)";
    }
    if (!std::isfinite(parsed)) return "is not a finite number";
    if (value) *value = parsed;
    return "";
}

std::string numberFault(std::string_view token, double* value)
{
    double parsed = 0.0;
    std::string fault = decimalFault(token, &parsed);
    // This catches a value a double holds but isSendable refuses.
    if (fault.empty() && !JointCommand::isSendable(parsed)) fault = "is out of single-precision range";
    if (fault.empty() && value) *value = parsed;
    return fault;
}

std::string numberFault(const MotionFileTokens& tokens, double* value)
{
    if (tokens.isLong())
        return "is longer than " + std::to_string(MotionFileTokens::kMaxTokenLength) + " characters";
    return numberFault(tokens.token(), value);
}

std::string tokenFault(const MotionFileTokens& tokens, const std::string& why)
{
    // For example: has token 7 "abc" that is not a number.
    return "has token " + std::to_string(tokens.tokenNumber()) + " " + quoted(tokens.token()) + " that " + why;
}

std::string numberTokenFault(const MotionFileTokens& tokens, double* value)
{
    const std::string why = numberFault(tokens, value);
    return why.empty() ? "" : tokenFault(tokens, why);
}

std::string seconds(double value)
{
    std::string text;
    JointCommand::appendNumber(text, value);
    return text + " s";
}

bool isNumberToken(std::string_view token, double* value) { return decimalFault(token, value).empty(); }

std::string commandLineFault(std::string_view line)
{
    ItemReader items(line);
    // A line that is empty or holds only blanks has no item at all.
    if (items.atEnd()) return "no item";
    for (int item = 1; !items.atEnd(); ++item)
    {
        const std::string fault = itemFault(items);
        // Items are numbered from 1, so "(a 1) (b x)" reports "item 2: ...".
        if (!fault.empty()) return "item " + std::to_string(item) + ": " + fault;
    }
    return "";
}

std::string readNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers)
{
    std::vector<std::string> tokens;
    const std::string fault = readTokens(path, count, tokens);
    numbers.assign(count, 0.0);
    // The stored tokens already passed the check, so the result is not needed; places past
    // tokens.size() stay 0.
    for (std::size_t i = 0; i < tokens.size(); ++i) isNumberToken(tokens[i], &numbers[i]);
    return fault;
}

std::string readNumberTokens(const std::string& path, std::size_t count, std::vector<std::string>& tokens)
{
    const std::string fault = readTokens(path, count, tokens);
    tokens.resize(count, "0");
    return fault;
}

std::vector<std::string> readCommandLines(const std::string& path, std::size_t maxLines, std::size_t maxLength,
                                          std::vector<std::string>& lines)
{
    const std::string noLineSent = "; no stored line is sent";
    lines.clear();
    MotionFileStream in(path);
    if (!in.fault().empty()) return {in.fault() + noLineSent};
    std::vector<std::string> faults;
    std::string stop = readLines(in, maxLines, maxLength, lines, faults);
    const std::string cut = in.cutNote();
    // The cap replaces whatever stop storeLines gave, because reading may have ended at it.
    if (!cut.empty()) stop = cut;
    // What ended the reading early also says when no line was stored.
    if (!stop.empty()) faults.push_back(lines.empty() ? stop + noLineSent : stop);
    // This covers a file with no line beginning with '(' or with only faulty ones.
    if (lines.empty() && stop.empty()) faults.push_back("holds no usable command line" + noLineSent);
    return faults;
}

} // namespace MotionFiles
