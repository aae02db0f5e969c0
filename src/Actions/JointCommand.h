#ifndef JOINTCOMMAND_H
#define JOINTCOMMAND_H

// Text of hinge-joint speed commands: "(effector speed)", the number written
// as a default C++ stream writes a double (%g, six significant digits) in the
// classic locale. Shared by the motions, the action switch and head control.

#include <string>

#include "WorldModel/Types.h"

class WorldModel;

namespace JointCommand {

// True when the server can take value: finite and within single precision,
// as the server reads numbers.
bool isSendable(double value);

// Appends value in the command format and returns isSendable(value); any
// other value is written 0. Every number the player computes for the server
// passes here; those it sends as a motion file writes them are checked with
// isSendable when the file is read.
bool appendNumber(std::string& out, double value);

// Appends "(name vel)". A speed the server cannot take is written 0 (the
// joint holds) and named on standard error, the first time for each joint.
void appendMoveJoint(std::string& out, JointID jid, double vel);

// Forgets which joints were named for such a speed (for a fresh start).
void forgetReportedSpeeds();

// Appends " (name v) ", v = 3 * (target - angle) / cyclesLeft: the step of an
// approach to a starting posture, three times the share of the joint's
// remaining gap that falls on one of the cycles left.
void appendApproach(std::string& out, const WorldModel& wm, JointID jid, double target, int cyclesLeft);

// Whose moveJointTo it is: each prints its own error text.
enum class MoveToOwner
{
    Motion,       // the motions and their kick postures
    ActionSwitch, // the action switch's initial posture
    HeadControl,  // the head joints
};

// Appends the command that drives jid toward expectedAngle (degrees) at the
// speed that closes the gap in one 0.02 s cycle, the gap limited to
// maxDeltaAngle degrees, scaled by pid.Kp. A negative maxDeltaAngle prints the
// owner's error text (no line end) on standard output and commands speed 0.
void appendMoveJointTo(std::string& out, const WorldModel& wm, JointID jid, double expectedAngle,
                       double maxDeltaAngle, const Kpid& pid, MoveToOwner owner);

} // namespace JointCommand

#endif
