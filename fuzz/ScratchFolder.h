#ifndef SCRATCHFOLDER_H
#define SCRATCHFOLDER_H

#include <cstddef>
#include <cstdint>
#include <string>

// A motion folder of its own for one fuzzing process, named with its pid,
// under $TMPDIR (else /tmp); removed with the object.
class ScratchFolder
{
public:
    // How a file is written: the bytes as given, or made one byte longer
    // than the readers' byte cap by zero bytes after them or by repeating
    // them (no bytes stay no bytes).
    enum class Shape { AsGiven, ZeroPadded, Repeated };

    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, ending with '/'.
    const std::string& dir() const { return mDir; }
    // Removes every file in it.
    void clear() const;
    // Writes the file name in the shape asked for; returns its path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size, Shape shape) const;

private:
    std::string mDir;
};

#endif
