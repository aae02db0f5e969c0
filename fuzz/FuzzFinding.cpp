#include "FuzzFinding.h"

#include <cstdio>

namespace FuzzFinding {

// std::cerr may be silenced; stderr itself is not.
void report(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

void require(bool holds, const std::string& what)
{
    if (!holds) report(what);
}

} // namespace FuzzFinding
