/*
 * Creates a folder for this process under the temporary root, empties it between inputs, and
 * writes each input's file in one of three shapes. The Repeated and ZeroPadded shapes both leave a
 * non-empty file one byte past MotionFileStream::kMaxBytes, so a reader meets its cap. A
 * ZeroPadded file of no bytes is grown the same way.
 */
#include "ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "Actions/MotionFileStream.h"
#include "FuzzFinding.h"

namespace {

// One byte past the readers' cap.
constexpr std::size_t kPastCap = MotionFileStream::kMaxBytes + 1;

std::filesystem::path tempRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return (tmp && *tmp) ? tmp : "/tmp";
}

void writeRepeated(std::ofstream& out, const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    std::size_t written = 0;
    // The input is written in whole copies, then one partial copy. If kPastCap were 8, a 3-byte
    // input would be written as 3, 3 and 2 bytes.
    while (written < kPastCap)
    {
        const std::size_t piece = std::min(size, kPastCap - written);
        out.write(bytes, static_cast<std::streamsize>(piece));
        written += piece;
    }
}

} // namespace

ScratchFolder::ScratchFolder()
{
    const std::filesystem::path dir = tempRoot() / ("kestro3d-motion-fuzz-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same pid is removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    mDir = dir.string() + "/";
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(mDir, ignored);
}

void ScratchFolder::clear() const
{
    for (const auto& entry : std::filesystem::directory_iterator(mDir)) std::filesystem::remove(entry.path());
}

std::string ScratchFolder::write(const std::string& name, const std::uint8_t* data, std::size_t size,
                                 Shape shape) const
{
    const std::string path = mDir + name;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The size > 0 test is needed: with pieces of zero, writeRepeated would never advance and
        // would loop forever.
        if (shape == Shape::Repeated && size > 0)
            writeRepeated(out, data, size);
        else
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        // The stream is checked before its scope closes it, so resize_file below works on a
        // flushed file.
        FuzzFinding::require(static_cast<bool>(out), "cannot write the scratch file " + path);
    }
    // resize_file extends the file with zero bytes. A file already past the cap is left as it is.
    if (shape == Shape::ZeroPadded && size < kPastCap) std::filesystem::resize_file(path, kPastCap);
    return path;
}
