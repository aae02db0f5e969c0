#include "Actions/MotionFileStream.h"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "" for an open regular file, else why fd is refused.
const char* refusal(int fd)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return "cannot be read";
    return S_ISREG(info.st_mode) ? "" : "is not a regular file";
}

} // namespace

MotionFileStream::MotionFileStream(const std::string& path) : std::istream(nullptr)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    mFault = refusal(fd);
    if (mFault.empty())
    {
        auto buf = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::in);
        if (buf->is_open())
        {
            mBuf = std::move(buf);
            rdbuf(mBuf.get());
            return;
        }
        mFault = "cannot be read";
    }
    if (fd >= 0) ::close(fd);
}
