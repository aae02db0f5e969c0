/*
 * Points std::cout and std::cerr at one static buffer whose overflow accepts and drops every
 * character.
 */
#include "SilentStreams.h"

#include <iostream>
#include <streambuf>

namespace {

struct NullBuffer : std::streambuf
{
    int overflow(int c) override { return traits_type::not_eof(c); }
};

} // namespace

void SilentStreams::silence()
{
    static NullBuffer silent;
    std::cout.rdbuf(&silent);
    std::cerr.rdbuf(&silent);
}
