#ifndef KEYFRAMEFILE_H
#define KEYFRAMEFILE_H

#include <cstddef>
#include <string>
#include <vector>

#include "Actions/Action.h"

class MotionFileTokens;

// Reader of key-frame motion files (whitespace-separated numbers): maxi, the
// number of rows that follow, and maxj, the columns of each row; a start-time
// row and an end-time row, each a dropped number and then maxj - 1 times;
// then maxi - 2 joint rows, each a joint number 1..22 (JointID + 1) and one
// target angle per frame (-1000: not driven).
class KeyFrameFile
{
public:
    // One frame per cycle of the longest run a motion may have.
    static constexpr int kMaxFrames = 3000;
    static_assert(kMaxFrames * CycleTime == Action::kLongestRun, "one frame per cycle of the longest run");

    // Fills table with 24 rows of one value per frame. Returns "" for a sound
    // file, else the first fault found. A missing or non-regular file, one
    // that ends early or holds a token that is no number the server can take,
    // and one whose times are not playable (a frame ending before it starts,
    // times running backwards, a run longer than Action::kLongestRun) leave
    // table empty; a joint row with a number outside 1..22 is skipped.
    static std::string read(const std::string& path, Action::KeyFrameTable& table);

private:
    static std::string readTable(MotionFileTokens& in, Action::KeyFrameTable& table);
    static std::string readHeader(MotionFileTokens& in, int& rows, std::size_t& frames);
    static std::string readTimes(MotionFileTokens& in, std::size_t frames, Action::KeyFrameTable& table);
    static std::string timesFault(const Action::KeyFrameTable& table);
    static std::string readJointRows(MotionFileTokens& in, int count, Action::KeyFrameTable& table);
    // Reads count numbers into row (nullptr: drops them); "" or the fault,
    // endFault when the file ends first.
    static std::string readNumbers(MotionFileTokens& in, std::size_t count, std::vector<double>* row,
                                   const std::string& endFault);
};

#endif
