#include "Actions/PeriodicFile.h"

#include "Actions/JointCommand.h"
#include "Actions/MotionFileStream.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicFade.h"
#include "WorldModel/Types.h"

namespace {

void keepFirst(std::string& fault, const std::string& found)
{
    if (fault.empty()) fault = found;
}

// The note on a missing or unusable time, with the time used instead.
std::string defaultRampTimeNote()
{
    std::string note = "lacks a positive start-up or shut-down time; ";
    JointCommand::appendNumber(note, PeriodicFade::kDefaultRampTime);
    return note + " s is used";
}

// What a missing file gives: no terms, the default ramp times.
Action::WalkPara withoutTerms()
{
    Action::WalkPara para;
    para.startupTime = para.shutdownTime = PeriodicFade::kDefaultRampTime;
    return para;
}

bool readNumberOnLine(MotionFileTokens& in, double& value)
{
    return in.nextOnLine() && MotionFiles::isNumberToken(in.token(), &value);
}

} // namespace

std::string PeriodicFile::read(const std::string& path, Action::WalkPara& para)
{
    para = withoutTerms();
    MotionFileStream file(path, kMaxBytes);
    if (!file.fault().empty()) return file.fault();
    MotionFileTokens in(file);
    std::string fault;
    bool timesRead = false;
    while (in.next())
    {
        bool isCurrent = true;
        if (!timesRead) keepFirst(fault, readTimes(in, isCurrent, para));
        timesRead = true;
        keepFirst(fault, readJointLine(in, isCurrent, para));
        in.skipLine();
    }
    if (!file.fault().empty())
    {
        para = withoutTerms();
        return file.fault();
    }
    if (!in.fault().empty()) return in.fault() + "; reading stopped there";
    if (!timesRead) keepFirst(fault, "is empty");
    return fault;
}

// Leaves in at the first token after the times.
std::string PeriodicFile::readTimes(MotionFileTokens& in, bool& isCurrent, Action::WalkPara& para)
{
    double times[2] = {PeriodicFade::kDefaultRampTime, PeriodicFade::kDefaultRampTime};
    int found = 0;
    while (found < 2 && isCurrent && MotionFiles::isNumberToken(in.token(), &times[found]))
    {
        ++found;
        isCurrent = in.nextOnLine();
    }
    std::string fault;
    for (int k = 0; k < 2; ++k)
        if (!PeriodicFade::isUsableRampTime(times[k]) || k >= found)
        {
            times[k] = PeriodicFade::kDefaultRampTime;
            keepFirst(fault, defaultRampTimeNote());
        }
    para.startupTime = times[0];
    para.shutdownTime = times[1];
    return fault;
}

std::string PeriodicFile::readJointLine(MotionFileTokens& in, bool isCurrent, Action::WalkPara& para)
{
    if (!isCurrent) return "";
    JointID jid = JID_MAX;
    if (!Types::instance()->findJointID(in.token(), jid) || jid >= JID_MAX)
        return "names no joint " + MotionFiles::quoted(in.token()) + "; its line is skipped";
    return readGroups(in, para.ATPhiAlpha[jid]);
}

std::string PeriodicFile::readGroups(MotionFileTokens& in, Action::WalkPara::SubPara& sub)
{
    for (int k = 0; k < Action::WalkPara::SubPara::kTerms; ++k)
    {
        double A = 0, T = 0, phi = 0, alpha = 0;
        if (!in.nextOnLine()) return "";
        const std::string label(in.token());
        if (!readNumberOnLine(in, A) || !readNumberOnLine(in, T) || !readNumberOnLine(in, phi) ||
            !readNumberOnLine(in, alpha))
            return "has an incomplete group after " + MotionFiles::quoted(label);
        if (!(T > 0.0)) return "has a group with a period that is not positive";
        sub.A[k] = A;
        sub.T[k] = T;
        sub.phi[k] = phi;
        sub.alpha[k] = alpha;
    }
    return in.nextOnLine() ? "has more than two groups on a line; the rest is ignored" : "";
}
