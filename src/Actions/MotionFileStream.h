#ifndef MOTIONFILESTREAM_H
#define MOTIONFILESTREAM_H

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

// An input stream on a motion file that opens regular files only, skips a
// leading UTF-8 byte-order mark and ends after maxBytes of the file. Opening
// never waits: a FIFO, a device or a folder in place of the file is refused
// at once, and the stream is then in a failed state like that of a missing
// file. The readers keep only what their formats use, so the size of a file
// costs no memory; the byte cap only keeps a huge file from stalling the
// start-up. A cap below one read block counts as one block.
class MotionFileStream : public std::istream
{
public:
    static constexpr std::size_t kBlockBytes = 4096;
    // Far above any motion file a format can put to use (a key-frame file of
    // the most frames with the longest tokens holds less than 5 MB).
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

    explicit MotionFileStream(const std::string& path, std::size_t maxBytes = kMaxBytes);
    ~MotionFileStream() override;

    // "" for an open regular file; else "cannot be read" or "is not a
    // regular file".
    const std::string& fault() const { return mFault; }
    // "" unless the file went on past maxBytes; then what says so.
    std::string cutNote() const;

private:
    class Buffer;

    std::unique_ptr<Buffer> mBuf;
    std::size_t mMaxBytes;
    std::string mFault;
};

#endif
