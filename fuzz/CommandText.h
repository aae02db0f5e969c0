#ifndef COMMANDTEXT_H
#define COMMANDTEXT_H

#include <string>
#include <string_view>
#include <vector>

#include "WorldModel/Types.h"

// A joint command text as the server must be able to take it: a run of
// "(effector number)" items, blanks (space, tab) allowed around each part,
// the effector a known one and the number a whole decimal number that is
// finite and within single precision.
class CommandText
{
public:
    struct Item
    {
        JointID jid;
        double value;
    };

    // Appends the items of text to items; "" when all of text is sound, else
    // what is wrong with it. The empty text is sound.
    static std::string parse(std::string_view text, std::vector<Item>& items);
    // A decimal number ([+-] digits [. digits] [e [+-] digits]) that a
    // double holds finite and within single precision, and not so small that
    // it reads as 0.
    static bool isSoundNumber(std::string_view token, double* value = nullptr);
    // "nan" or "inf" in any case anywhere in text.
    static bool namesNonFinite(std::string_view text);

private:
    static bool hasDecimalForm(std::string_view token);
    static JointID effectorOf(std::string_view name);
    static std::string itemFault(std::string_view& rest, std::vector<Item>& items);
};

#endif
