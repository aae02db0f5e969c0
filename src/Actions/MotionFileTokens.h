#ifndef MOTIONFILETOKENS_H
#define MOTIONFILETOKENS_H

#include <cstddef>
#include <istream>
#include <string_view>

// The whitespace-separated tokens of a motion file, read one at a time into
// a buffer of fixed size, so that no token of a file costs more memory than
// kMaxTokenLength characters. Of a longer token only its start is kept (for
// naming it); the rest of it is skipped, and isLong() tells.
class MotionFileTokens
{
public:
    static constexpr std::size_t kMaxTokenLength = 64;

    explicit MotionFileTokens(std::istream& in);

    // Moves to the next token, across line ends; false at the end of the file.
    bool next();
    // Moves to the next token of the current line; false at its end, which
    // stays unread, or at the end of the file.
    bool nextOnLine();
    // Moves past the end of the current line, keeping nothing of it.
    void skipLine();

    // The current token, or its first kMaxTokenLength characters.
    std::string_view token() const { return std::string_view(mToken, mLength); }
    // The current token is longer than kMaxTokenLength characters.
    bool isLong() const { return mLong; }
    // The number of the current token in the file, from 1.
    std::size_t tokenNumber() const { return mCount; }

private:
    static constexpr int kEnd = -1;

    // The next character, not taken; kEnd at the end of the file.
    int peek();
    // Skips the characters for which skipped holds; false at the end of the file.
    bool skipWhile(bool (*skipped)(char));
    // Reads the token that begins at the next character.
    bool readToken();

    std::streambuf* mIn;
    char mChunk[4096];
    const char* mPos = mChunk;
    const char* mEnd = mChunk;
    char mToken[kMaxTokenLength];
    std::size_t mLength = 0;
    bool mLong = false;
    std::size_t mCount = 0;
};

#endif
