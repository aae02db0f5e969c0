#ifndef MOTIONFILETOKENS_H
#define MOTIONFILETOKENS_H

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

// The whitespace-separated tokens of a motion file, read one at a time into
// a buffer of fixed size, so that no token of a file costs more memory than
// kMaxTokenLength characters. A longer token ends the reading: it is not
// handed out, and fault() names it.
class MotionFileTokens
{
public:
    static constexpr std::size_t kMaxTokenLength = 64;

    explicit MotionFileTokens(std::istream& in);

    // Moves to the next token, across line ends; false at the end of the
    // file or of the reading.
    bool next();
    // Moves to the next token of the current line; false at its end, which
    // stays unread, or at the end of the reading.
    bool nextOnLine();
    // Moves past the end of the current line, keeping nothing of it.
    void skipLine();

    // The current token.
    std::string_view token() const { return std::string_view(mToken, mLength); }
    // The number of the current token in the file, from 1.
    std::size_t tokenNumber() const { return mCount; }
    // "" or what ended the reading early: "has a token too long (...)".
    const std::string& fault() const { return mFault; }

private:
    // Skips the characters for which skipped holds; false at the end of the
    // file or of the reading.
    bool skipWhile(bool (*skipped)(int));
    // Reads the token that begins at the next character.
    bool readToken();

    std::streambuf* mIn;
    char mToken[kMaxTokenLength];
    std::size_t mLength = 0;
    std::size_t mCount = 0;
    std::string mFault;
};

#endif
