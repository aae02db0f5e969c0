#ifndef MOTIONTESTTEXT_H
#define MOTIONTESTTEXT_H

// Helpers for the tests of the file-driven motions.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchActs.h"

// The number commanded to one effector in a cycle's text; "<none>" if absent.
inline std::string speedOf(const std::string& text, const std::string& effector)
{
    const std::string key = "(" + effector + " ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "<none>";
    const std::size_t from = at + key.size();
    return text.substr(from, text.find(')', from) - from);
}

// The numbers of every "(name number)" item of text, as written.
inline std::vector<std::string> numbersIn(const std::string& text)
{
    std::vector<std::string> numbers;
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1))
    {
        const std::size_t close = text.find(')', open);
        const std::size_t blank = text.rfind(' ', close);
        if (close == std::string::npos || blank == std::string::npos || blank < open) continue;
        numbers.push_back(text.substr(blank + 1, close - blank - 1));
    }
    return numbers;
}

// Writes text as acts/file (nullptr: no file), then builds the motion from
// args; what the building printed on standard error goes to err.
template <class Motion, class... Args>
std::unique_ptr<Motion> buildFromFile(const ScratchActs& acts, const std::string& file, const char* text,
                                      std::string& err, Args&&... args)
{
    if (text) acts.write(file, text);
    testing::internal::CaptureStderr();
    auto motion = std::make_unique<Motion>(std::forward<Args>(args)...);
    err = testing::internal::GetCapturedStderr();
    return motion;
}

// The effector names in joint order, written out independently of the code
// under test.
inline const char* const kTestEffectors[22] = {"he1",  "he2",  "lle1", "rle1", "lle2", "rle2", "lle3", "rle3",
                                               "lle4", "rle4", "lle5", "rle5", "lle6", "rle6", "lae1", "rae1",
                                               "lae2", "rae2", "lae3", "rae3", "lae4", "rae4"};

// fix(): every joint at speed 0, in joint order.
inline std::string fixText()
{
    std::string out;
    for (const char* name : kTestEffectors) out += std::string("(") + name + " 0)";
    return out;
}

// "" when the parentheses of text are balanced and every item in it is a
// joint command "(effector number)" with a finite number, or begins with one
// of the other command names; else the first faulty item.
inline std::string commandTextFault(const std::string& text, std::initializer_list<std::string_view> others = {})
{
    for (std::size_t at = text.find_first_of("()"); at != std::string::npos; at = text.find_first_of("()", at + 1))
    {
        const std::size_t close = text.find_first_of("()", at + 1);
        if (text[at] == ')' || close == std::string::npos || text[close] == '(')
            return "unbalanced at " + std::to_string(at) + ": " + text.substr(at, 40);
        const std::string item = text.substr(at + 1, close - at - 1);
        std::istringstream in(item);
        const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
        at = close;
        if (!words.empty() && std::find(others.begin(), others.end(), words[0]) != others.end()) continue;
        const bool effector = !words.empty() && std::find(std::begin(kTestEffectors), std::end(kTestEffectors),
                                                          words[0]) != std::end(kTestEffectors);
        char* end = nullptr;
        const double value = words.size() == 2 ? std::strtod(words[1].c_str(), &end) : 0.0;
        if (!effector || !end || *end != '\0' || !std::isfinite(value)) return "bad item (" + item + ")";
    }
    return "";
}

// The number of joint commands in a cycle's text.
inline int commandCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '('));
}

// A faulty file is reported with exactly one line that names it.
inline void expectReportedOnce(const std::string& err, const std::string& path)
{
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

#endif
