/*
 * Builds the effector command text "(name value)" for the joints. Numbers are written with six
 * significant digits. A value that is not finite or exceeds FLT_MAX is sent as 0 and reported once
 * per joint, until forgetReportedSpeeds clears the record. appendMoveJointTo turns an angle gap,
 * capped at maxDeltaAngle, into a speed. appendApproach spreads the remaining gap over the cycles
 * left.
 */
#include "Actions/JointCommand.h"

#include <bitset>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iostream>

#include "salt/gmath.h"
#include "WorldModel/WorldModel.h"

namespace JointCommand {

namespace {

// Joints already named for a speed the server cannot take.
std::bitset<JID_MAX> gReportedSpeeds;

// Appends vel; names a joint's first speed that the server cannot take.
void appendSpeed(std::string& out, JointID jid, double vel)
{
    // The number is appended before the other checks, so the text stays complete even for an
    // out-of-range jid. The jid test stops the bitset from being tested beyond JID_MAX.
    if (appendNumber(out, vel) || jid >= JID_MAX || gReportedSpeeds.test(jid)) return;
    gReportedSpeeds.set(jid);
    std::cerr << "moveJoint: speed " << vel << " for joint " << Types::instance()->effectorName(jid)
              << " is not finite or beyond single precision; sent as 0, and named only this once\n";
}

} // namespace

bool isSendable(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool appendNumber(std::string& out, double value)
{
    const bool sendable = isSendable(value);
    if (!sendable) value = 0.0;
    char buf[32];
    // Example: 0.1234567 is written as 0.123457, and 1e7 as 1e+07; 32 chars hold any six-digit
    // general form.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    out.append(buf, res.ptr);
    return sendable;
}

void appendMoveJoint(std::string& out, JointID jid, double vel)
{
    out += '(';
    out += Types::instance()->effectorName(jid);
    out += ' ';
    appendSpeed(out, jid, vel);
    out += ')';
}

void forgetReportedSpeeds() { gReportedSpeeds.reset(); }

void appendApproach(std::string& out, const WorldModel& wm, JointID jid, double target, int cyclesLeft)
{
    constexpr double kApproachGain = 3.0;
    // Unlike appendMoveJoint, this text has a space before and after the command.
    const double value = (target - wm.getJointAngle(jid)) / cyclesLeft * kApproachGain;
    out += " (";
    out += Types::instance()->effectorName(jid);
    out += ' ';
    appendSpeed(out, jid, value);
    out += ") ";
}

namespace {

const char* errorText(MoveToOwner owner)
{
    switch (owner)
    {
    case MoveToOwner::ActionSwitch: return "ActionSwitchMechanism::moveJointTo Error";
    case MoveToOwner::HeadControl: return "HeadAction::moveJointTo Error";
    case MoveToOwner::Motion: break;
    }
    return "Action::moveJointTo Error";
}

double speedTo(const WorldModel& wm, JointID jid, double expectedAngle, double maxDeltaAngle, const Kpid& pid,
               MoveToOwner owner)
{
    // A negative limit prints the owner's error text to standard output with no newline, and the
    // speed is 0.
    if (maxDeltaAngle < 0)
    {
        std::cout << errorText(owner);
        return 0.0;
    }
    double d = expectedAngle - wm.getJointAngle(jid);
    // Example: a gap of 25 with a limit of 10 becomes 10, and a gap of -25 becomes -10.
    if (std::fabs(d) > maxDeltaAngle) d = salt::gSign(d) * maxDeltaAngle;
    // The capped gap is converted to radians, divided by CycleTime and scaled by Kp.
    return salt::gDegToRad(d) / CycleTime * pid.Kp;
}

} // namespace

void appendMoveJointTo(std::string& out, const WorldModel& wm, JointID jid, double expectedAngle,
                       double maxDeltaAngle, const Kpid& pid, MoveToOwner owner)
{
    appendMoveJoint(out, jid, speedTo(wm, jid, expectedAngle, maxDeltaAngle, pid, owner));
}

} // namespace JointCommand
