#ifndef PERIODICFILE_H
#define PERIODICFILE_H

#include <cstddef>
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
    static constexpr int kGroupTokens = 5;
    static constexpr int kJointLineTokens = 1 + Action::WalkPara::SubPara::kTerms * kGroupTokens;
    // The two times and a line for every joint, each token of the longest
    // kind with a separator.
    static constexpr std::size_t kMaxBytes =
        (2 + JID_MAX * kJointLineTokens) * (MotionFileTokens::kMaxTokenLength + 1);

    // Fills para from path. Returns "" for a sound file, else the first fault.
    // A missing, non-regular or too large file leaves para without terms. A
    // missing or non-positive time becomes PeriodicFade::kDefaultRampTime; a
    // line with an unknown joint name is skipped; a group that is incomplete
    // or has a period <= 0 is not stored, nor anything after it on its line;
    // a token too long ends the reading.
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
