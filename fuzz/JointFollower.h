#ifndef JOINTFOLLOWER_H
#define JOINTFOLLOWER_H

#include <vector>

#include "CommandText.h"

class WorldModel;

// Turns the joints in the world model as the server would under the speeds
// commanded: each joint keeps the last speed given to it (rad/s, the last
// item of a text counting) and turns by it for one cycle, so that the
// motions reach their postures and play on. An angle that would not be
// finite is left as it was, as the parser never gives one.
class JointFollower
{
public:
    // Takes the speeds of one cycle's items and moves the joints by one cycle.
    void follow(const std::vector<CommandText::Item>& items, WorldModel& wm);

private:
    double mSpeeds[JID_MAX] = {};
};

#endif
