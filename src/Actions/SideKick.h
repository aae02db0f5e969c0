#ifndef SIDEKICK_H
#define SIDEKICK_H

#include <cstddef>
#include <string>

#include "Actions/ApproachReplayMotion.h"

// A side kick: 25 approach cycles that drive the arm and leg joints toward a
// starting posture, then the stored command lines of its motion file, one
// per cycle; "" ends the kick. KickL and KickR differ only in their file and
// the arm-roll targets.
class SideKick : public ApproachReplayMotion
{
public:
    static constexpr int kApproachCycles = 25;
    static constexpr std::size_t kMaxLines = 300;

protected:
    // Reads actsDir + fileName + ".txt"; leftArmRoll and rightArmRoll are the
    // lae2 and rae2 targets, degrees.
    SideKick(const std::string& fileName, const std::string& actsDir, double leftArmRoll, double rightArmRoll);
};

#endif
