#ifndef SILENCEDOUTPUT_H
#define SILENCEDOUTPUT_H

// Sends std::cout and std::cerr to nowhere while it lives, so that the
// player's diagnostics stay off a benchmark's report; the text is still
// formatted, so the timed work is the same.

#include <iostream>
#include <streambuf>

class SilencedOutput
{
public:
    SilencedOutput() : mOldOut(std::cout.rdbuf(&mNull)), mOldErr(std::cerr.rdbuf(&mNull)) {}
    ~SilencedOutput()
    {
        std::cout.rdbuf(mOldOut);
        std::cerr.rdbuf(mOldErr);
    }
    SilencedOutput(const SilencedOutput&) = delete;
    SilencedOutput& operator=(const SilencedOutput&) = delete;

private:
    struct NullBuffer : std::streambuf
    {
        int overflow(int c) override { return traits_type::not_eof(c); }
    };
    NullBuffer mNull;
    std::streambuf* mOldOut;
    std::streambuf* mOldErr;
};

#endif
