#include "Actions/MotionFileStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <streambuf>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr std::size_t kByteOrderMarkBytes = sizeof kByteOrderMark - 1;
} // namespace

// Reads the file in blocks and hands out at most maxBytes of it in all.
class MotionFileStream::Buffer : public std::streambuf
{
public:
    Buffer(int fd, std::size_t maxBytes) : mFd(fd), mLeft(maxBytes) {}
    ~Buffer() override { ::close(mFd); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // The file went on past maxBytes.
    bool overran() const { return mOverran; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (mOverran) return traits_type::eof();
        // One byte more than is left shows a file that goes on.
        const ssize_t got = readSome(std::min(sizeof mBlock, mLeft + 1));
        if (got <= 0) return traits_type::eof();
        std::size_t size = static_cast<std::size_t>(got);
        if (size > mLeft)
        {
            mOverran = true;
            size = mLeft;
        }
        mLeft -= size;
        char* begin = mBlock;
        if (mFirstBlock && size >= kByteOrderMarkBytes && std::memcmp(mBlock, kByteOrderMark, kByteOrderMarkBytes) == 0)
            begin += kByteOrderMarkBytes;
        mFirstBlock = false;
        setg(begin, begin, mBlock + size);
        if (begin == mBlock + size) return traits_type::eof();
        return traits_type::to_int_type(*gptr());
    }

private:
    ssize_t readSome(std::size_t count)
    {
        ssize_t got = 0;
        do
            got = ::read(mFd, mBlock, count);
        while (got < 0 && errno == EINTR);
        return got;
    }

    int mFd;
    std::size_t mLeft;
    bool mOverran = false;
    bool mFirstBlock = true;
    char mBlock[kBlockBytes];
};

namespace {

// "" for an open regular file, else why fd is refused.
std::string refusal(int fd)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return "cannot be read";
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    return "";
}

} // namespace

MotionFileStream::MotionFileStream(const std::string& path, std::size_t maxBytes)
    : std::istream(nullptr), mMaxBytes(std::max(maxBytes, kBlockBytes))
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    mFault = refusal(fd);
    if (!mFault.empty())
    {
        if (fd >= 0) ::close(fd);
        return;
    }
    mBuf = std::make_unique<Buffer>(fd, mMaxBytes);
    rdbuf(mBuf.get());
}

MotionFileStream::~MotionFileStream() = default;

std::string MotionFileStream::cutNote() const
{
    if (!mBuf || !mBuf->overran()) return "";
    return "is longer than " + std::to_string(mMaxBytes) + " bytes; only those are read";
}
