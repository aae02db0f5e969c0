#ifndef GOALIEAVOIDANCE_H
#define GOALIEAVOIDANCE_H

// The goalie that does not take the ball steps around the one that does: it
// starts nearer than kAvoidIn and goes on until it is farther than kAvoidOut.
constexpr double kAvoidIn = 0.25;
constexpr double kAvoidOut = 0.45;

// Updates the stepping-around latch with the planar distance to the other
// goalie; true while it holds.
inline bool keepAvoiding(double distance, bool& latched)
{
    if (distance > kAvoidOut) latched = false;
    if (distance < kAvoidIn) latched = true;
    return latched;
}

#endif
