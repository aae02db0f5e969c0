#include "Actions/MotionFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

#include "Actions/MotionFileStream.h"
#include "WorldModel/Types.h"

namespace MotionFiles {

namespace {

// Reads up to count number tokens; stops at the first bad one.
std::string readTokens(const std::string& path, std::size_t count, std::vector<std::string>& tokens)
{
    tokens.clear();
    tokens.reserve(count);
    MotionFileStream in(path);
    if (!in.fault().empty()) return in.fault() + "; every joint it drives holds still";
    std::string token;
    while (tokens.size() < count && in >> token)
    {
        if (!isNumberToken(token))
            return "has token " + std::to_string(tokens.size() + 1) + " (" + token +
                   ") that is not a number; it and the rest read as 0";
        tokens.push_back(token);
    }
    if (tokens.size() < count)
        return "holds " + std::to_string(tokens.size()) + " of " + std::to_string(count) +
               " numbers; the rest read as 0";
    return "";
}

std::string tooLong(std::size_t lineNumber, std::size_t maxLength)
{
    return "has line " + std::to_string(lineNumber) + " longer than " + std::to_string(maxLength) +
           " characters; reading stopped there";
}

// Reads lines into lines until the end of the file or a bound; returns the
// fault that ended the reading early, or "".
std::string readLines(std::istream& in, std::size_t maxLines, std::size_t maxLength,
                      std::vector<std::string>& lines, std::vector<std::string>& faults)
{
    // Room for one character too many and a carriage return: a longer line fails the read.
    std::vector<char> buf(maxLength + 3);
    for (std::size_t lineNumber = 1;; ++lineNumber)
    {
        if (!in.getline(buf.data(), static_cast<std::streamsize>(buf.size())))
            return in.eof() ? "" : tooLong(lineNumber, maxLength);
        std::size_t length = static_cast<std::size_t>(in.gcount()) - (in.eof() ? 0 : 1);
        if (length > 0 && buf[length - 1] == '\r') --length;
        if (length > maxLength) return tooLong(lineNumber, maxLength);
        if (length == 0 || buf[0] != '(') continue;
        if (lines.size() == maxLines)
            return "holds more than " + std::to_string(maxLines) + " command lines; line " +
                   std::to_string(lineNumber) + " and the rest are ignored";
        const std::string_view line(buf.data(), length);
        const std::string fault = commandLineFault(line);
        if (fault.empty())
            lines.emplace_back(line);
        else
            faults.push_back("has faulty line " + std::to_string(lineNumber) + " (" + fault +
                             "); the line is skipped");
    }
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
        const std::string_view word = mRest.substr(0, mRest.find_first_of(kWordEnds));
        mRest.remove_prefix(word.size());
        return word;
    }

private:
    void skipBlanks() { mRest.remove_prefix(std::min(mRest.size(), mRest.find_first_not_of(kBlanks))); }

    std::string_view mRest;
};

// Quoted, cut to a length that fits a message.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kShown = 20;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

// "" when the next item of items is "(effector number)", else what is wrong.
std::string itemFault(ItemReader& items)
{
    if (!items.take('(')) return "no opening parenthesis";
    const std::string_view name = items.word();
    JointID jid = JID_MAX;
    if (name.empty()) return "no effector name";
    if (!Types::instance()->findEffector(name, jid)) return quoted(name) + " is no effector name";
    const std::string_view number = items.word();
    if (number.empty()) return "no number";
    if (!isNumberToken(number)) return quoted(number) + " is not a finite number";
    if (!items.take(')')) return "no closing parenthesis";
    return "";
}

} // namespace

void report(const std::string& path, const std::string& fault)
{
    if (!fault.empty()) std::cerr << "motion file " << path << " " << fault << '\n';
}

void report(const std::string& path, const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults) report(path, fault);
}

bool isNumberToken(std::string_view token, double* value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
    {
        ++first;
        if (first == last || *first == '-') return false;
    }
    double parsed = 0.0;
    const auto res = std::from_chars(first, last, parsed, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(parsed)) return false;
    if (value) *value = parsed;
    return true;
}

std::string commandLineFault(std::string_view line)
{
    ItemReader items(line);
    if (items.atEnd()) return "no item";
    for (int item = 1; !items.atEnd(); ++item)
    {
        const std::string fault = itemFault(items);
        if (!fault.empty()) return "item " + std::to_string(item) + ": " + fault;
    }
    return "";
}

std::string readNumbers(const std::string& path, std::size_t count, std::vector<double>& numbers)
{
    std::vector<std::string> tokens;
    const std::string fault = readTokens(path, count, tokens);
    numbers.assign(count, 0.0);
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
    lines.clear();
    std::vector<std::string> faults;
    MotionFileStream in(path);
    std::string unusable = in.fault();
    if (unusable.empty())
    {
        const std::string stop = readLines(in, maxLines, maxLength, lines, faults);
        if (!stop.empty()) faults.push_back(stop);
        if (lines.empty()) unusable = "cannot be read";
    }
    if (!unusable.empty()) faults.push_back(unusable + "; no stored line is sent");
    return faults;
}

} // namespace MotionFiles
