#ifndef MOTIONFILESTREAM_H
#define MOTIONFILESTREAM_H

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

// An input stream on a motion file that opens regular files only and never
// reads more than maxBytes of one. Opening never waits: a FIFO, a device or
// a folder in place of the file is refused at once, and so is a file whose
// size is over maxBytes; the stream is then in a failed state like that of a
// missing file. A file that holds more than its size said ends at maxBytes,
// and fault() then calls it too large. A bound below one read block counts
// as one block: reading less would save nothing.
class MotionFileStream : public std::istream
{
public:
    static constexpr std::size_t kBlockBytes = 4096;

    MotionFileStream(const std::string& path, std::size_t maxBytes);
    ~MotionFileStream() override;

    // "" while the file is open and within maxBytes; else "cannot be read",
    // "is not a regular file" or "is too large (...)".
    std::string fault() const;

private:
    class Buffer;

    std::unique_ptr<Buffer> mBuf;
    std::size_t mMaxBytes;
    std::string mFault;
};

#endif
