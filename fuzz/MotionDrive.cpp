/*
 * Scripts a motion run from fuzz bytes read backward from the end, wrapping around when they run
 * out. Each next call picks the motion phase from a byte's low two bits. When the byte's top bit
 * is set, bits 2 to 4 choose an event that sets joint angles in the world model, skips a server
 * cycle or steers. take yields 0 for empty input, so the drive never runs out.
 */
#include "MotionDrive.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>

#include "WorldModel/WorldModel.h"

namespace {

constexpr const char* kPhases[4] = {"start", "", "normal", "end"};

constexpr double kListedAngles[] = {
    0.0,      -0.0,     1.0,      -1.0,     45.0,     -90.0,   180.0,   -180.0,    1e6,      -1e6,    3.4e38,
    -3.4e38,  FLT_MAX,  -FLT_MAX, 3.5e38,   -3.5e38,  1e300,   -1e300,  DBL_MAX,   -DBL_MAX, DBL_MIN, -DBL_MIN,
    4.9e-324, FLT_MIN,  1e-30,    -1e-30,   1e-300,   123.456, -1000.0, -999.9999, 2e9,      -2e9,
};

enum Event
{
    kOneListed,
    kOneDouble,
    kAllListed,
    kAllZero,
    kSkip,
    kSteer,
    kOneListedAndSkip,
    kAllDouble,
};

JointID jointOf(std::uint8_t byte) { return static_cast<JointID>(byte % JID_MAX); }

} // namespace

MotionDrive::MotionDrive(const std::uint8_t* data, std::size_t size) : mData(data), mSize(size), mNext(0) {}

MotionDrive::Cycle MotionDrive::next(WorldModel& wm)
{
    Cycle cycle;
    const std::uint8_t byte = take();
    cycle.phase = kPhases[byte & 3];
    // Example: byte 0x8E has its top bit set and phase index 2, "normal". Its event is (0x8E >> 2)
    // & 7 = 3, kAllZero.
    if (byte >= 0x80) doEvent((byte >> 2) & 7, cycle, wm);
    return cycle;
}

void MotionDrive::doEvent(int event, Cycle& cycle, WorldModel& wm)
{
    switch (event)
    {
    case kOneListed: wm.setJointAngle(jointOf(take()), takeListedAngle()); break;
    case kOneDouble:
    {
        const JointID jid = jointOf(take());
        const double angle = takeDouble();
        if (std::isfinite(angle)) wm.setJointAngle(jid, angle);
        break;
    }
    case kAllListed: setAll(wm, takeListedAngle()); break;
    case kAllZero: setAll(wm, 0.0); break;
    case kSkip: cycle.skipsServerCycle = true; break;
    case kSteer:
        cycle.steers = true;
        cycle.steerWord = take();
        break;
    case kOneListedAndSkip:
        wm.setJointAngle(jointOf(take()), takeListedAngle());
        cycle.skipsServerCycle = true;
        break;
    // Event 7, kAllDouble, lands here.
    default:
    {
        const double angle = takeDouble();
        if (std::isfinite(angle)) setAll(wm, angle);
        break;
    }
    }
}

std::uint8_t MotionDrive::take()
{
    if (mSize == 0) return 0;
    // With size 3, the bytes come as data[2], data[1], data[0], data[2], and so on.
    const std::uint8_t byte = mData[mSize - 1 - mNext % mSize];
    ++mNext;
    return byte;
}

double MotionDrive::takeDouble()
{
    std::uint8_t bytes[sizeof(double)];
    for (std::uint8_t& b : bytes) b = take();
    double value = 0.0;
    // Any bit pattern can result, including NaN and infinity. Callers that set angles from it
    // filter with isfinite.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double MotionDrive::takeListedAngle() { return kListedAngles[take() % std::size(kListedAngles)]; }

void MotionDrive::setAll(WorldModel& wm, double angle)
{
    for (int j = 0; j < JID_MAX; ++j) wm.setJointAngle(static_cast<JointID>(j), angle);
}
