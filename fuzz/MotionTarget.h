#ifndef MOTIONTARGET_H
#define MOTIONTARGET_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Actions/Action.h"

// A motion file the fuzz target writes, the reader of its format and the
// motion built from it. The selector byte of an input picks one, in the
// order of all():
//   0 key frames (Probe.txt, a KeyFrameMotion), 1 periodic (Probe.txt, a
//   PeriodicMotion), 2..7 the general kick's KickRMove1, KickRHold1,
//   KickRMove2, KickRHold2, KickRMove3, KickRHold3, 8..15 the angled kicks'
//   KickLeft45move, KickLeft45hold, KickRight45move, KickRight45hold,
//   KickLeft90move, KickLeft90hold, KickRight90move, KickRight90hold,
//   16 GetUpBack, 17 KickL, 18 KickR.
// Its low five bits are taken modulo the number of targets.
struct MotionTarget
{
    enum class Format { KeyFrames, Periodic, Numbers, NumberTokens, CommandLines };

    const char* fileName;
    Format format;
    // Numbers or tokens read, or command lines kept at most; 0 for the
    // key-frame and periodic formats.
    std::size_t count;
    // The motion, reading its files from dir.
    std::unique_ptr<Action> (*build)(const std::string& dir);
    // Sets what a motion takes besides its phase word from a byte of the
    // input; nullptr for a motion that takes nothing else.
    void (*steer)(Action& motion, std::uint8_t word);

    static const std::vector<MotionTarget>& all();
    static const MotionTarget& fromSelector(std::uint8_t selector);
};

#endif
