#ifndef KEYFRAMEFILE_H
#define KEYFRAMEFILE_H

#include <cstddef>
#include <string>
#include <vector>

#include "Actions/Action.h"
#include "Actions/MotionFileTokens.h"

// Reader of key-frame motion files (whitespace-separated numbers): maxi, the
// number of rows that follow, and maxj, the columns of each row; a start-time
// row and an end-time row, each a dropped number and then maxj - 1 times;
// then maxi - 2 joint rows, each a joint number 1..22 (JointID + 1) and one
// target angle per frame (-1000: not driven).
class KeyFrameFile
{
public:
    static constexpr int kMaxFrames = 3000;
    // The header and every row of the table at kMaxFrames frames, each
    // number of the longest kind with a separator.
    static constexpr std::size_t kMaxBytes =
        (2 + Action::kKeyFrameRows * (kMaxFrames + 1)) * (MotionFileTokens::kMaxTokenLength + 1);

    // Fills table with 24 rows of one value per frame. Returns "" for a sound
    // file, else the first fault found: a missing, non-regular, too large or
    // malformed file leaves table empty; a joint row with a number outside
    // 1..22 is skipped.
    static std::string read(const std::string& path, Action::KeyFrameTable& table);

private:
    static std::string readTable(MotionFileTokens& in, Action::KeyFrameTable& table);
    static std::string readHeader(MotionFileTokens& in, int& rows, std::size_t& frames);
    static std::string readJointRows(MotionFileTokens& in, int count, Action::KeyFrameTable& table);
    // Reads count numbers into row (nullptr: drops them); false if one is missing.
    static bool readNumbers(MotionFileTokens& in, std::size_t count, std::vector<double>* row);
};

#endif
