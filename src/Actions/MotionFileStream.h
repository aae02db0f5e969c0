#ifndef MOTIONFILESTREAM_H
#define MOTIONFILESTREAM_H

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

// An input stream on a motion file that opens regular files only. Opening
// never waits: a FIFO, a device or a folder in place of the file is refused
// at once, and the stream is then in a failed state like that of a missing
// file.
class MotionFileStream : public std::istream
{
public:
    explicit MotionFileStream(const std::string& path);

    // "" when the file is open; else "cannot be read" or "is not a regular file".
    const std::string& fault() const { return mFault; }

private:
    std::unique_ptr<std::streambuf> mBuf;
    std::string mFault;
};

#endif
