#ifndef GETUPBACK_H
#define GETUPBACK_H

#include <cstddef>
#include <string>

#include "Actions/ApproachReplayMotion.h"

// Stands the robot up from its back: 36 cycles toward a fixed starting
// posture, then one stored command line per cycle from "GetUpBack.txt"
// (the sound lines that begin with '('), then a note on standard output, ""
// and back to the start.
class GetUpBack : public ApproachReplayMotion
{
public:
    static constexpr int kApproachCycles = 36;
    static constexpr std::size_t kMaxLines = 100;

    explicit GetUpBack(const std::string& actsDir = kActsDir);

private:
    void onFinish() override;
};

#endif
