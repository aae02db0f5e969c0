/*
 * Splits a stream into whitespace-separated tokens by reading its stream buffer directly into a
 * 4096-byte chunk. peek refills the chunk when it runs out, and skipWhile and readToken scan the
 * chunk with find_if_not, resuming across chunk boundaries. Only the first kMaxTokenLength
 * characters of a token are kept.
 */
#include "Actions/MotionFileTokens.h"

#include <algorithm>
#include <streambuf>

namespace {

// White space as a stream reads numbers and words in the classic locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isSpace(char c) { return c == '\n' || isBlank(c); }
bool isInLine(char c) { return c != '\n'; }
bool isInToken(char c) { return !isSpace(c); }

} // namespace

// Only the stream buffer is used. A failed MotionFileStream has none, and peek then reads that as
// the end of the file.
MotionFileTokens::MotionFileTokens(std::istream& in) : mIn(in.rdbuf()) {}

bool MotionFileTokens::next() { return skipWhile(isSpace) && readToken(); }

// A line end stops the search without being consumed.
bool MotionFileTokens::nextOnLine() { return skipWhile(isBlank) && peek() != '\n' && readToken(); }

void MotionFileTokens::skipLine()
{
    // Steps over the '\n' where skipWhile stopped; at the end of the file there is nothing to step
    // over.
    if (skipWhile(isInLine)) ++mPos;
}

int MotionFileTokens::peek()
{
    if (mPos == mEnd)
    {
        const std::streamsize got = mIn ? mIn->sgetn(mChunk, sizeof mChunk) : 0;
        mPos = mChunk;
        mEnd = mChunk + std::max<std::streamsize>(got, 0);
        if (mPos == mEnd) return kEnd;
    }
    return static_cast<unsigned char>(*mPos);
}

bool MotionFileTokens::skipWhile(bool (*skipped)(char))
{
    while (peek() != kEnd)
    {
        mPos = std::find_if_not(mPos, mEnd, skipped);
        if (mPos != mEnd) return true;
    }
    return false;
}

bool MotionFileTokens::readToken()
{
    mLength = 0;
    mLong = false;
    // Every token is counted, including those whose values are dropped, so tokenNumber matches the
    // token's place in the file.
    ++mCount;
    while (peek() != kEnd)
    {
        const char* end = std::find_if_not(mPos, mEnd, isInToken);
        // Once the buffer is full, kept is 0, the rest of the token is skipped and mLong is set.
        const std::size_t kept = std::min(static_cast<std::size_t>(end - mPos), kMaxTokenLength - mLength);
        std::copy(mPos, mPos + kept, mToken + mLength);
        mLength += kept;
        mLong = mLong || mPos + kept != end;
        mPos = end;
        // If the token reached the end of the chunk, the loop refills the chunk and continues the
        // same token.
        if (mPos != mEnd) break;
    }
    return true;
}
