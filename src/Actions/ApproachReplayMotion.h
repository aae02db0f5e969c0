#ifndef APPROACHREPLAYMOTION_H
#define APPROACHREPLAYMOTION_H

#include <cstddef>
#include <string>
#include <vector>

#include "Actions/Action.h"

// A motion that first brings joints into a starting posture and then plays
// stored command lines: a fixed number of approach cycles, each driving the
// listed joints toward their targets with three times the share of the
// remaining gap that falls on one of the cycles left; then the sound command
// lines of its file, one per cycle; then "" and back to the start. The phase
// word is ignored.
class ApproachReplayMotion : public Action
{
public:
    // One joint of the starting posture, in the order of the approach text.
    struct Target
    {
        JointID jid;
        double angle; // degrees
    };

    std::string execute(const std::string& params) override;

protected:
    // Reads at most maxLines command lines from path.
    ApproachReplayMotion(std::vector<Target> targets, int approachCycles, const std::string& path,
                         std::size_t maxLines);

    // Called at the end of a run, before its "".
    virtual void onFinish() {}

private:
    std::string approach();

    std::vector<Target> mTargets;
    int mApproachCycles;
    std::vector<std::string> mLines;
    // Index of the next line to send.
    std::size_t mNextLine = 0;
    int mApproachCyclesDone = 0;
};

#endif
