/*
 * Plays one built motion for kCycles cycles against the shared world model. Each cycle,
 * MotionDrive first sets joint angles and picks the phase word. The motion's text is then checked
 * for length and parsed as command text. JointFollower moves the joints by the parsed items before
 * the world model's cycle advances, once or twice. Shared singletons are reset first, so every
 * input starts alike.
 */
#include "MotionRun.h"

#include <vector>

#include "Actions/JointCommand.h"
#include "Actions/PeriodicFade.h"
#include "CommandText.h"
#include "FuzzFinding.h"
#include "JointFollower.h"
#include "WorldModel/WorldModel.h"

void MotionRun::run(const MotionTarget& target, const std::string& dir, MotionDrive drive)
{
    // This must come before instance() and build(): a motion keeps the world model it saw when it
    // was built (Action's WM).
    resetSharedState();
    WorldModel& wm = *WorldModel::instance();
    const std::unique_ptr<Action> motion = target.build(dir);
    JointFollower follower;
    std::vector<CommandText::Item> items;
    for (int c = 0; c < kCycles; ++c)
    {
        const MotionDrive::Cycle cycle = drive.next(wm);
        if (cycle.steers && target.steer) target.steer(*motion, cycle.steerWord);
        const std::string text = motion->execute(cycle.phase);
        if (text.size() > kMaxTextLength)
            FuzzFinding::report(std::string(target.fileName) + ": a text of " + std::to_string(text.size()) +
                                " characters in cycle " + std::to_string(c + 1));
        // items is reused across cycles, so it is emptied before each parse.
        items.clear();
        const std::string fault = CommandText::parse(text, items);
        if (!fault.empty())
            FuzzFinding::report(std::string(target.fileName) + ": cycle " + std::to_string(c + 1) + " sent \"" +
                                text + "\": " + fault);
        follower.follow(items, wm);
        wm.updateCurrentCycle();
        if (cycle.skipsServerCycle) wm.updateCurrentCycle();
    }
}

// Each input starts as the process does: no angles, no cycles, no fade, no
// joint named for a bad speed.
void MotionRun::resetSharedState()
{
    WorldModel::deleteT();
    PeriodicFade::deleteT();
    JointCommand::forgetReportedSpeeds();
}
