#include "Actions/MotionFileTokens.h"

#include <streambuf>

#include "Actions/MotionFiles.h"

namespace {

using Traits = std::streambuf::traits_type;

// White space as a stream reads numbers and words in the classic locale.
bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isSpace(int c) { return c == '\n' || isBlank(c); }

} // namespace

MotionFileTokens::MotionFileTokens(std::istream& in) : mIn(in.rdbuf()) {}

bool MotionFileTokens::next() { return skipWhile(isSpace) && readToken(); }

bool MotionFileTokens::nextOnLine() { return skipWhile(isBlank) && mIn->sgetc() != '\n' && readToken(); }

void MotionFileTokens::skipLine()
{
    if (!skipWhile([](int c) { return c != '\n'; })) return;
    mIn->sbumpc();
}

bool MotionFileTokens::skipWhile(bool (*skipped)(int))
{
    if (!mIn || !mFault.empty()) return false;
    int c = mIn->sgetc();
    while (c != Traits::eof() && skipped(c)) c = mIn->snextc();
    return c != Traits::eof();
}

bool MotionFileTokens::readToken()
{
    mLength = 0;
    ++mCount;
    for (int c = mIn->sgetc(); c != Traits::eof() && !isSpace(c); c = mIn->snextc())
    {
        if (mLength == kMaxTokenLength)
        {
            mFault = "has a token too long (token " + std::to_string(mCount) + ", " +
                     MotionFiles::quoted(token()) + ", more than " + std::to_string(kMaxTokenLength) +
                     " characters)";
            return false;
        }
        mToken[mLength++] = Traits::to_char_type(c);
    }
    return true;
}
