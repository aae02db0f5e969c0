#ifndef SCRATCHPLAYERDIR_H
#define SCRATCHPLAYERDIR_H

// A scratch working folder for a player process: a copy of the repository's
// Acts/ folder in which single motion files can be replaced.

#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "Actions/ScratchActs.h"

class ScratchPlayerDir
{
public:
    ScratchPlayerDir() { std::filesystem::copy(std::string(ROVAN_SOURCE_DIR) + "/Acts", mScratch.path("Acts")); }

    std::string dir() const { return mScratch.dir(); }
    void write(const std::string& file, const std::string& text) const { mScratch.write("Acts/" + file, text); }
    // Puts a file of size zero bytes, written as a hole, in place of the motion file.
    void writeSparse(const std::string& file, std::uintmax_t size) const { mScratch.writeSparse("Acts/" + file, size); }
    // Puts a FIFO in place of the motion file; false if that failed.
    bool makeFifo(const std::string& file) const
    {
        const std::string path = mScratch.path("Acts/" + file);
        std::filesystem::remove(path);
        return ::mkfifo(path.c_str(), 0600) == 0;
    }

private:
    ScratchActs mScratch;
};

#endif
