#ifndef MOTIONDRIVE_H
#define MOTIONDRIVE_H

#include <cstddef>
#include <cstdint>
#include <string>

class WorldModel;

// What happens around a motion in each cycle of a fuzz run, read from the
// input's bytes from its last one backwards (round and round). Each cycle
// takes one byte: its low two bits pick the phase word ("start", "",
// "normal", "end"). A byte below 0x80 does nothing else, so the text of a
// motion file drives the motion quietly; a byte from 0x80 on also does one
// of eight things, some taking further bytes: set one joint to a listed
// angle (extremes such as +-3.4e38 and +-1.8e308 among them), set one joint
// to a double of the input, set all joints to a listed angle, set all
// joints to 0, skip a server cycle, steer the motion by the next byte, set
// one joint to a listed angle and skip a server cycle, set all joints to a
// double of the input. Doubles that are not finite are not set: the parser
// never gives such an angle.
class MotionDrive
{
public:
    struct Cycle
    {
        const char* phase = "";
        // The server cycle moves on by one more than usual.
        bool skipsServerCycle = false;
        // Steer the motion (MotionTarget::steer) with steerWord.
        bool steers = false;
        std::uint8_t steerWord = 0;
    };

    MotionDrive(const std::uint8_t* data, std::size_t size);

    // Takes the bytes of one cycle; sets the joint angles in wm as they say.
    Cycle next(WorldModel& wm);

private:
    std::uint8_t take();
    double takeDouble();
    double takeListedAngle();
    void doEvent(int event, Cycle& cycle, WorldModel& wm);
    static void setAll(WorldModel& wm, double angle);

    const std::uint8_t* mData;
    std::size_t mSize;
    std::size_t mNext; // counts the bytes taken
};

#endif
