/*
 * Turns key-frame tables and periodic walk parameters into joint speed commands for each cycle,
 * advancing the shared time field by CycleTime per call. Key-frame playback picks the frame that
 * holds the time and gives each joint the speed that reaches its target by the frame's end.
 * Periodic playback sums sine terms for each joint, scaled by PeriodicFade's factor, and steers
 * toward that sum. Both reset time to 0 and send an empty text when the table is unplayable, when
 * no joint has a term, or at the end of a key-frame run.
 */
#include "Actions/Action.h"

#include <cmath>

#include "Actions/JointCommand.h"
#include "Actions/KeyFrameFile.h"
#include "Actions/MotionFiles.h"
#include "Actions/PeriodicFade.h"
#include "Actions/PeriodicFile.h"
#include "WorldModel/WorldModel.h"

namespace {

constexpr double kHalfCycle = CycleTime / 2;
constexpr std::size_t kCommandsReserve = 22 * 16;
constexpr double kTwoPi = 6.283185307179586;

bool isPlayable(const Action::KeyFrameTable& table)
{
    // This is checked before every play, so an empty or ragged table sends nothing instead of
    // indexing past the end of a row.
    if (table.size() != Action::kKeyFrameRows || table[Action::kEndTimeRow].empty()) return false;
    for (const std::vector<double>& row : table)
        if (row.size() != table[Action::kEndTimeRow].size()) return false;
    return true;
}

// The first frame whose interval holds t plus half a cycle; -1 for none.
int frameAt(const Action::KeyFrameTable& table, double t)
{
    // Starts are inclusive and ends exclusive at t plus half a cycle. So a t a little under a
    // boundary already plays the frame that starts there.
    const double probe = t + kHalfCycle;
    const std::vector<double>& starts = table[Action::kStartTimeRow];
    const std::vector<double>& ends = table[Action::kEndTimeRow];
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (starts[i] <= probe && ends[i] > probe) return static_cast<int>(i);
    return -1;
}

// Sum of a joint's played terms (amplitude given); period becomes the period
// of the last one.
double sineTarget(const Action::WalkPara::SubPara& sub, double factor, double t, double& period)
{
    double target = 0.0;
    for (int k = 0; k < Action::WalkPara::SubPara::kTerms; ++k)
    {
        if (sub.A[k] == Action::kNotGiven) continue;
        target += sub.A[k] * factor * std::sin(kTwoPi * t / sub.T[k] + sub.phi[k]) + sub.alpha[k];
        // Only terms with an amplitude count. A joint with none leaves period unchanged, which
        // stays -1 from appendSines if no joint has any.
        period = sub.T[k];
    }
    return target;
}

} // namespace

// The world model is fixed at construction, and the motion keeps it for its lifetime.
Action::Action() : WM(WorldModel::instance()) {}

void Action::dataFill(KeyFrameTable& table, const std::string& fileName, const std::string& actsDir)
{
    // fileName comes without an extension; .txt is added here.
    const std::string path = actsDir + fileName + ".txt";
    MotionFiles::report(path, KeyFrameFile::read(path, table));
}

void Action::dataFill(WalkPara& para, const std::string& fileName, const std::string& actsDir)
{
    const std::string path = actsDir + fileName + ".txt";
    MotionFiles::report(path, PeriodicFile::read(path, para));
}

std::string Action::act(const KeyFrameTable& table)
{
    if (!isPlayable(table))
    {
        time = 0.0;
        return "";
    }
    const double t = time;
    std::string text;
    text.reserve(kCommandsReserve);
    const int frame = frameAt(table, t);
    // A time that falls in no frame's interval sends an empty text but still advances time.
    if (frame >= 0) appendFrame(text, table, frame, t);
    time = t + CycleTime;
    // Past the last end time, the run restarts from 0 and this cycle's text is dropped.
    if (time > table[kEndTimeRow].back())
    {
        time = 0.0;
        return "";
    }
    return text;
}

// Each driven joint gets the speed that reaches the frame's target at its end.
void Action::appendFrame(std::string& text, const KeyFrameTable& table, int frame, double t) const
{
    // left is above zero, because frameAt required the frame's end to lie beyond t plus half a
    // cycle.
    const double left = table[kEndTimeRow][frame] - t;
    for (int j = 0; j < JID_MAX; ++j)
    {
        const JointID jid = static_cast<JointID>(j);
        const double target = table[j][frame];
        // A target that truncates to kNotGiven gives speed 0. For example, target 30, angle 10 and
        // left 0.4 give 20 / 0.4 / 50 = 1.
        const double speed = std::trunc(target) == kNotGiven ? 0.0 : (target - WM->getJointAngle(jid)) / left / 50.0;
        JointCommand::appendMoveJoint(text, jid, speed);
    }
}

std::string Action::moveJoint(JointID jid, double vel) const
{
    std::string out;
    JointCommand::appendMoveJoint(out, jid, vel);
    return out;
}

std::string Action::moveJointTo(JointID jid, double expectedAngle, double maxDeltaAngle, Kpid pid) const
{
    std::string out;
    appendMoveJointTo(out, jid, expectedAngle, maxDeltaAngle, pid);
    return out;
}

void Action::appendMoveJointTo(std::string& out, JointID jid, double expectedAngle, double maxDeltaAngle,
                               const Kpid& pid) const
{
    JointCommand::appendMoveJointTo(out, *WM, jid, expectedAngle, maxDeltaAngle, pid,
                                    JointCommand::MoveToOwner::Motion);
}

std::string Action::fix() const
{
    std::string out;
    for (int j = 0; j < JID_MAX; ++j) JointCommand::appendMoveJoint(out, static_cast<JointID>(j), 0.0);
    return out;
}

std::string Action::resetJointShoot(int nextcycle) const
{
    std::string out = fix();
    for (int j = 0; j < JID_MAX; ++j)
    {
        const JointID jid = static_cast<JointID>(j);
        // The two arm-4 joints get twice the gain. With angle 20 and nextcycle 10, most joints get
        // -2 and those two get -4.
        const double gain = (jid == JID_LARM_4 || jid == JID_RARM_4) ? -2.0 : -1.0;
        JointCommand::appendMoveJoint(out, jid, gain * WM->getJointAngle(jid) / nextcycle);
    }
    return out;
}

std::string Action::act(const WalkPara& para, const std::string& param)
{
    PeriodicFade& fade = *PeriodicFade::instance();
    // factor scales every amplitude for this cycle; advance receives the phase word and both ramp
    // times.
    const double factor = fade.advance(param, para.startupTime, para.shutdownTime);
    const double t = time;
    std::string text;
    text.reserve(kCommandsReserve);
    const double period = appendSines(text, para, factor, t);
    // A negative period means no joint had a term, so nothing is played.
    if (period < 0.0)
    {
        time = 0.0;
        return "";
    }
    // At the wrap, this cycle's text is kept only while the fade's phase is "end" and its factor
    // is at least 0.02. Time then carries on from CycleTime.
    if (t > period)
    {
        time = 0.0;
        if (fade.phase() != "end" || factor < 0.02) return "";
    }
    time += CycleTime;
    return text;
}

double Action::appendSines(std::string& text, const WalkPara& para, double factor, double t) const
{
    double period = -1.0;
    for (int j = 0; j < JID_MAX; ++j)
    {
        const JointID jid = static_cast<JointID>(j);
        const WalkPara::SubPara& sub = para.ATPhiAlpha[j];
        double speed = 0.0;
        // A[0] decides whether a joint moves at all. Its speed is a tenth of the gap between the
        // summed target and the current angle.
        if (sub.A[0] != kNotGiven) speed = (sineTarget(sub, factor, t, period) - WM->getJointAngle(jid)) * 0.1;
        JointCommand::appendMoveJoint(text, jid, speed);
    }
    return period;
}
