#ifndef FUZZFINDING_H
#define FUZZFINDING_H

#include <string>

// A broken rule found by a fuzz target: the rule is written on standard
// error and the process traps, which libFuzzer keeps as a crash with its
// input.
namespace FuzzFinding {

[[noreturn]] void report(const std::string& what);
// report(what) unless holds.
void require(bool holds, const std::string& what);

} // namespace FuzzFinding

#endif
