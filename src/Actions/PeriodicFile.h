#ifndef PERIODICFILE_H
#define PERIODICFILE_H

#include <string>

#include "Actions/Action.h"
#include "Actions/MotionFileTokens.h"

// Reader of periodic motion files. The first non-blank line holds the
// start-up and shut-down times in seconds; every further line is a joint's
// perceptor name ("hj1" .. "raj4") and one or two groups, each a label word
// and four numbers: amplitude (degrees), period (seconds), phase (radians)
// and offset (degrees). Blank lines are skipped.
class PeriodicFile
{
public:
    // Fills para from path. Returns "" for a sound file, else the first fault.
    // A missing or non-regular file leaves para without terms. A missing
    // time, or one that PeriodicFade cannot use, becomes
    // PeriodicFade::kDefaultRampTime; a line whose first word names no joint
    // is skipped (a word of any length); a group that is incomplete, holds a
    // number the server cannot take or a period no run can play (not
    // positive, longer than Action::kLongestRun, or so short that the sine's
    // phase overflows) is not stored, nor anything after it on its line; the
    // labels are not read.
    static std::string read(const std::string& path, Action::WalkPara& para);

private:
    // Each reads on from the current token of in, the first of its line;
    // isCurrent tells whether in holds one that is still to be read.
    static std::string readTimes(MotionFileTokens& in, bool& isCurrent, Action::WalkPara& para);
    static std::string readJointLine(MotionFileTokens& in, bool isCurrent, Action::WalkPara& para);
    // Reads the groups after a joint name.
    static std::string readGroups(MotionFileTokens& in, Action::WalkPara::SubPara& sub);
};

#endif
