/*
 * Checks a joint command text and turns it into (joint, value) items. parse rejects any text
 * naming nan or inf before reading items. It then moves a string_view cursor through the text,
 * letting itemFault consume one parenthesised item at a time. itemFault relies on take and word,
 * which both skip blanks first. effectorOf maps the name through a table built once from Types'
 * effector names, and isSoundNumber checks the grammar with hasDecimalForm before calling strtod.
 * Items read before a fault stay appended to the caller's vector.
 */
#include "CommandText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

// Plain loops: the sanitizers' interceptors make memchr, which the
// string_view searches call per character, the slowest part of a run.
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsWord(char c) { return isBlank(c) || c == '(' || c == ')'; }

void skipBlanks(std::string_view& rest)
{
    std::size_t n = 0;
    while (n < rest.size() && isBlank(rest[n])) ++n;
    rest.remove_prefix(n);
}

// Skips blanks, then consumes c only if it comes next. When it returns false, the skipped blanks
// are still gone from rest.
bool take(std::string_view& rest, char c)
{
    skipBlanks(rest);
    if (rest.empty() || rest.front() != c) return false;
    rest.remove_prefix(1);
    return true;
}

// The word may be empty. For "  1.5)" it skips two blanks, returns "1.5" and leaves ")".
std::string_view word(std::string_view& rest)
{
    skipBlanks(rest);
    std::size_t n = 0;
    while (n < rest.size() && !endsWord(rest[n])) ++n;
    const std::string_view w = rest.substr(0, n);
    rest.remove_prefix(n);
    return w;
}

// Only the digits 1 to 9 count. "0.000" has none, while the mantissa "1" of "1e-400" has one.
bool hasNonZeroDigit(std::string_view mantissa) { return mantissa.find_first_of("123456789") != std::string_view::npos; }

// Skips the digits at the front of text; returns how many.
std::size_t skipDigits(std::string_view& text)
{
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    text.remove_prefix(n);
    return n;
}

} // namespace

std::string CommandText::parse(std::string_view text, std::vector<Item>& items)
{
    if (namesNonFinite(text)) return "names nan or inf";
    std::string_view rest = text;
    for (skipBlanks(rest); !rest.empty(); skipBlanks(rest))
    {
        const std::string fault = itemFault(rest, items);
        // The number counts every entry already in the vector, including any it held before parse
        // was called.
        if (!fault.empty()) return "item " + std::to_string(items.size() + 1) + ": " + fault;
    }
    return "";
}

std::string CommandText::itemFault(std::string_view& rest, std::vector<Item>& items)
{
    if (!take(rest, '(')) return "no opening parenthesis";
    const std::string_view name = word(rest);
    // The value stays 0.0 until isSoundNumber writes the parsed number.
    Item item{effectorOf(name), 0.0};
    if (item.jid == JID_MAX) return "\"" + std::string(name) + "\" is no effector";
    const std::string_view number = word(rest);
    if (!isSoundNumber(number, &item.value)) return "\"" + std::string(number) + "\" is no sound number";
    if (!take(rest, ')')) return "no closing parenthesis";
    items.push_back(item);
    return "";
}

bool CommandText::hasDecimalForm(std::string_view token)
{
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) token.remove_prefix(1);
    // Traces: "-.5" strips the sign, finds 0 then 1 digits, and returns true. "." has no digits,
    // so false. "1e" has no exponent digits, so false. "1.5x" leaves "x" behind, so false.
    std::size_t digits = skipDigits(token);
    if (!token.empty() && token.front() == '.')
    {
        token.remove_prefix(1);
        digits += skipDigits(token);
    }
    if (digits == 0) return false;
    if (!token.empty() && (token.front() == 'e' || token.front() == 'E'))
    {
        token.remove_prefix(1);
        if (!token.empty() && (token.front() == '+' || token.front() == '-')) token.remove_prefix(1);
        if (skipDigits(token) == 0) return false;
    }
    return token.empty();
}

bool CommandText::isSoundNumber(std::string_view token, double* value)
{
    if (!hasDecimalForm(token)) return false;
    const std::string text(token);
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod must consume the whole copy. The FLT_MAX bound rejects 3.5e38, which is finite as a
    // double. Separately, "1e-400" reads as 0 with a nonzero mantissa and is rejected, while
    // "0e-400" passes.
    if (end != text.c_str() + text.size() || !std::isfinite(parsed) || std::fabs(parsed) > FLT_MAX) return false;
    // Too small for a double: the number written is lost.
    if (parsed == 0.0 && hasNonZeroDigit(token.substr(0, token.find_first_of("eE")))) return false;
    if (value) *value = parsed;
    return true;
}

bool CommandText::namesNonFinite(std::string_view text)
{
    // Setting bit 5 turns only 'A'..'Z' into 'a'..'z' among the bytes that become letters.
    const auto sameLetter = [](char c, char lower) { return (c | 0x20) == lower; };
    // Matches in any case and anywhere in the text. "NaN", "INF" and "Infinity" all hit, as does
    // any run of those three letters inside a longer word.
    for (const std::string_view name : {std::string_view("nan"), std::string_view("inf")})
        if (std::search(text.begin(), text.end(), name.begin(), name.end(), sameLetter) != text.end()) return true;
    return false;
}

// The joint of an effector name; JID_MAX for none. Looked up in the names the
// player writes, not through its own reverse lookup.
JointID CommandText::effectorOf(std::string_view name)
{
    // Built on the first call from every JointID below JID_MAX. Because emplace keeps the first
    // entry, a name shared by two joints maps to the lower joint.
    static const std::unordered_map<std::string_view, JointID> joints = [] {
        std::unordered_map<std::string_view, JointID> all;
        for (int j = 0; j < JID_MAX; ++j)
        {
            const JointID jid = static_cast<JointID>(j);
            all.emplace(Types::instance()->effectorName(jid), jid);
        }
        return all;
    }();
    const auto found = joints.find(name);
    return found == joints.end() ? JID_MAX : found->second;
}
