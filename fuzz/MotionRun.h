#ifndef MOTIONRUN_H
#define MOTIONRUN_H

#include <string>

#include "MotionDrive.h"
#include "MotionTarget.h"

// Builds a target's motion from the files in dir on a fresh world model and
// plays it for kCycles cycles as MotionDrive says, the joints following the
// commanded speeds (JointFollower). Reports a finding (FuzzFinding) for a
// cycle's text that is no sound command text (CommandText) or is longer
// than kMaxTextLength.
class MotionRun
{
public:
    // Enough for every motion but a long key-frame or periodic run to play
    // through and start again: a side kick takes 25 + 300 + 1 cycles.
    static constexpr int kCycles = 400;
    // Well above any text a motion sends: 44 commands, or a stored line.
    static constexpr std::size_t kMaxTextLength = 4096;

    static void run(const MotionTarget& target, const std::string& dir, MotionDrive drive);

private:
    static void resetSharedState();
};

#endif
