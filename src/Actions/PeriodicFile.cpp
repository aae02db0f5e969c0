/*
 * Parses a periodic motion file into a WalkPara, which is first reset to no terms and default
 * ramps. read walks the token stream line by line. The first line goes through readTimes, and any
 * token still left on a line goes through readJointLine, which hands the groups to readGroups.
 * Each helper returns a fault text, and keepFirst passes only the earliest one to the caller. A
 * bad value is not stored, so the default or an earlier value stays.
 */
#include "Actions/PeriodicFile.h"

#include <cmath>

#include "Actions/MotionFileStream.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicFade.h"
#include "WorldModel/Types.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

void keepFirst(std::string& fault, const std::string& found)
{
    if (fault.empty()) fault = found;
}

// What a missing file gives: no terms, the default ramp times.
Action::WalkPara withoutTerms()
{
    Action::WalkPara para;
    para.startupTime = para.shutdownTime = PeriodicFade::kDefaultRampTime;
    return para;
}

// True when the current token names a joint; jid gets it.
bool namesJoint(const MotionFileTokens& in, JointID& jid)
{
    // A long token is rejected before the lookup, and the JID_MAX bound keeps jid usable as an
    // index into ATPhiAlpha.
    return !in.isLong() && Types::instance()->findJointID(in.token(), jid) && jid < JID_MAX;
}

// Why T cannot be a sine's period: the player's time within a run reaches
// the longest run, and the phase 2 pi t / T must stay finite up to there.
std::string periodFault(double T)
{
    // Written as !(T > 0) so that NaN is caught here too.
    if (!(T > 0.0)) return "is a period that is not positive";
    if (T > Action::kLongestRun) return "is a period longer than " + MotionFiles::seconds(Action::kLongestRun);
    // Example: a period of 1e-308 makes this product infinite, so such tiny periods fail even
    // though they are positive.
    if (!std::isfinite(kTwoPi * (Action::kLongestRun + CycleTime) / T))
        return "is a period too short to keep the sine's phase finite";
    return "";
}

// Reads the next number of the line; "" or the fault ("" and false at the
// line's end).
std::string readNumberOnLine(MotionFileTokens& in, double& value, bool& found)
{
    found = in.nextOnLine();
    return found ? MotionFiles::numberTokenFault(in, &value) : "";
}

} // namespace

std::string PeriodicFile::read(const std::string& path, Action::WalkPara& para)
{
    para = withoutTerms();
    MotionFileStream file(path);
    if (!file.fault().empty()) return file.fault();
    MotionFileTokens in(file);
    std::string fault;
    bool timesRead = false;
    while (in.next())
    {
        bool isCurrent = true;
        // Only the first non-blank line is read as times; if its first token already names a
        // joint, the times are reported missing and that same token is read as a joint line.
        if (!timesRead) keepFirst(fault, readTimes(in, isCurrent, para));
        timesRead = true;
        keepFirst(fault, readJointLine(in, isCurrent, para));
        in.skipLine();
    }
    // A non-empty cut note from the stream takes precedence over every read fault.
    const std::string cut = file.cutNote();
    if (!cut.empty()) return cut;
    if (!timesRead) keepFirst(fault, "is empty");
    return fault;
}

// Leaves in at the first token after the times.
std::string PeriodicFile::readTimes(MotionFileTokens& in, bool& isCurrent, Action::WalkPara& para)
{
    const std::string instead = "; " + MotionFiles::seconds(PeriodicFade::kDefaultRampTime) + " is used";
    double* times[2] = {&para.startupTime, &para.shutdownTime};
    std::string fault;
    int found = 0;
    JointID jid = JID_MAX;
    // found counts the tokens taken, faulty ones included: "0.3 x" stores 0.3 as the start-up
    // time, keeps the default shut-down time and reports x, not a missing time.
    for (; found < 2 && isCurrent && !namesJoint(in, jid); ++found)
    {
        double value = 0.0;
        std::string why = MotionFiles::numberFault(in, &value);
        if (why.empty() && !PeriodicFade::isUsableRampTime(value))
            why = "is no start-up or shut-down time (more than 0 s, at most " +
                  MotionFiles::seconds(Action::kLongestRun) + ")";
        if (why.empty())
            *times[found] = value;
        else
            keepFirst(fault, MotionFiles::tokenFault(in, why) + instead);
        // On leaving, in stands on a third token if the line has one, and readJointLine then reads
        // it as a joint name.
        isCurrent = in.nextOnLine();
    }
    if (found < 2) keepFirst(fault, "lacks a start-up or shut-down time" + instead);
    return fault;
}

std::string PeriodicFile::readJointLine(MotionFileTokens& in, bool isCurrent, Action::WalkPara& para)
{
    if (!isCurrent) return "";
    JointID jid = JID_MAX;
    if (!namesJoint(in, jid)) return "names no joint " + MotionFiles::quoted(in.token()) + "; its line is skipped";
    return readGroups(in, para.ATPhiAlpha[jid]);
}

std::string PeriodicFile::readGroups(MotionFileTokens& in, Action::WalkPara::SubPara& sub)
{
    const std::string restSkipped = "; the rest of its line is skipped";
    // Running out of line before a label ends the line without fault, so one group or none is
    // accepted.
    for (int k = 0; k < Action::WalkPara::SubPara::kTerms; ++k)
    {
        if (!in.nextOnLine()) return "";
        const std::string label = MotionFiles::quoted(in.token());
        // A, T, phi, alpha.
        double term[4] = {0.0, 0.0, 0.0, 0.0};
        for (int n = 0; n < 4; ++n)
        {
            bool found = false;
            std::string fault = readNumberOnLine(in, term[n], found);
            if (!found) return "has an incomplete group after " + label;
            if (fault.empty() && n == 1)
            {
                const std::string why = periodFault(term[1]);
                if (!why.empty()) fault = MotionFiles::tokenFault(in, why);
            }
            // A fault drops this whole group, but groups stored earlier on the line stay.
            if (!fault.empty()) return fault + restSkipped;
        }
        sub.A[k] = term[0];
        sub.T[k] = term[1];
        sub.phi[k] = term[2];
        sub.alpha[k] = term[3];
    }
    return in.nextOnLine() ? "has more than two groups on a line; the rest is ignored" : "";
}
