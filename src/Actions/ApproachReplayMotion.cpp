/*
 * Plays a motion in two stages: approach cycles that steer the listed joints toward a starting
 * posture, then the stored command lines, one per call. The last call of a run resets both
 * counters, calls onFinish and returns "".
 */
#include "Actions/ApproachReplayMotion.h"

#include <utility>

#include "Actions/JointCommand.h"
#include "Actions/MotionFiles.h"
#include "WorldModel/WorldModel.h"

ApproachReplayMotion::ApproachReplayMotion(std::vector<Target> targets, int approachCycles, const std::string& path,
                                           std::size_t maxLines)
    : mTargets(std::move(targets)), mApproachCycles(approachCycles)
{
    MotionFiles::report(path,
                        MotionFiles::readCommandLines(path, maxLines, MotionFiles::kMaxCommandLineLength, mLines));
}

std::string ApproachReplayMotion::execute(const std::string&)
{
    // Approach runs only before the first line, so a run never goes back to it halfway.
    if (mNextLine == 0 && mApproachCyclesDone < mApproachCycles) return approach();
    if (mNextLine < mLines.size()) return mLines[mNextLine++];
    mNextLine = 0;
    mApproachCyclesDone = 0;
    onFinish();
    return "";
}

std::string ApproachReplayMotion::approach()
{
    // cyclesLeft falls from mApproachCycles to 1. Example: with 36 cycles and a 36-degree gap, the
    // first speed is 36/36*3 = 3.
    const int cyclesLeft = mApproachCycles - mApproachCyclesDone;
    std::string text;
    text.reserve(mTargets.size() * 20);
    for (const Target& target : mTargets)
        JointCommand::appendApproach(text, *WM, target.jid, target.angle, cyclesLeft);
    ++mApproachCyclesDone;
    return text;
}
