#ifndef PLAYERTEXTS_H
#define PLAYERTEXTS_H

// Texts the end-to-end tests send to and expect from a player process.

#include <cstddef>
#include <string>

inline const std::string kScene = "(scene rsg/agent/nao/nao.rsg)";
inline const std::string kFirstPerception = "(time (now 0.36))(GS (sl 0) (sr 0) (t 0.00) (pm BeforeKickOff))";

// How often what occurs in text, overlaps counted.
inline std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

inline bool startsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

#endif
