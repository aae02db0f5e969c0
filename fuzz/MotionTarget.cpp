/*
 * Builds the fixed table of fuzz targets once and maps a selector byte onto it. Each entry ties a
 * file name and reader format to a factory that builds the motion from a folder. Only the general
 * kick's entries also carry a steering function. The key-frame and periodic entries share
 * Probe.txt and pass the name Probe, which is that file name without its .txt.
 */
#include "MotionTarget.h"

#include "Actions/AngledKick.h"
#include "Actions/GetUpBack.h"
#include "Actions/KeyFrameMotion.h"
#include "Actions/Kick.h"
#include "Actions/KickL.h"
#include "Actions/KickLeft45.h"
#include "Actions/KickLeft90.h"
#include "Actions/KickR.h"
#include "Actions/KickRight45.h"
#include "Actions/KickRight90.h"
#include "Actions/PeriodicMotion.h"
#include "Actions/SideKick.h"

namespace {

using Format = MotionTarget::Format;

constexpr const char* kProbe = "Probe";

std::unique_ptr<Action> keyFrames(const std::string& dir) { return std::make_unique<KeyFrameMotion>(kProbe, dir); }
std::unique_ptr<Action> periodic(const std::string& dir) { return std::make_unique<PeriodicMotion>(kProbe, dir); }

template <class Motion>
std::unique_ptr<Action> make(const std::string& dir)
{
    return std::make_unique<Motion>(dir);
}

// Support leg from bit 0, kick type from the rest.
void steerKick(Action& motion, std::uint8_t word)
{
    // The cast holds because steerKick appears only in kickFile entries, whose build makes a Kick.
    Kick& kick = static_cast<Kick&>(motion);
    kick.setIsLeftHold((word & 1) != 0);
    // The % 3 keeps the value from 0 to 2. Word 0x07 gives a left hold (bit 0 set) and type (7 >>
    // 1) % 3 = 0.
    kick.setKickType(static_cast<KickType>((word >> 1) % 3));
}

MotionTarget kickFile(const char* name) { return {name, Format::Numbers, Kick::kNumbersPerFile, make<Kick>, steerKick}; }

template <class Motion>
MotionTarget angledFile(const char* name)
{
    return {name, Format::NumberTokens, AngledKick::kTokensPerFile, make<Motion>, nullptr};
}

template <class Motion>
MotionTarget lineFile(const char* name, std::size_t maxLines)
{
    return {name, Format::CommandLines, maxLines, make<Motion>, nullptr};
}

std::vector<MotionTarget> catalogue()
{
    return {
        {"Probe.txt", Format::KeyFrames, 0, keyFrames, nullptr},
        {"Probe.txt", Format::Periodic, 0, periodic, nullptr},
        kickFile("KickRMove1.txt"),
        kickFile("KickRHold1.txt"),
        kickFile("KickRMove2.txt"),
        kickFile("KickRHold2.txt"),
        kickFile("KickRMove3.txt"),
        kickFile("KickRHold3.txt"),
        angledFile<KickLeft45>("KickLeft45move.txt"),
        angledFile<KickLeft45>("KickLeft45hold.txt"),
        angledFile<KickRight45>("KickRight45move.txt"),
        angledFile<KickRight45>("KickRight45hold.txt"),
        angledFile<KickLeft90>("KickLeft90move.txt"),
        angledFile<KickLeft90>("KickLeft90hold.txt"),
        angledFile<KickRight90>("KickRight90move.txt"),
        angledFile<KickRight90>("KickRight90hold.txt"),
        lineFile<GetUpBack>("GetUpBack.txt", GetUpBack::kMaxLines),
        lineFile<KickL>("KickL.txt", SideKick::kMaxLines),
        lineFile<KickR>("KickR.txt", SideKick::kMaxLines),
    };
}

} // namespace

const std::vector<MotionTarget>& MotionTarget::all()
{
    // The table is built on first use and kept for the process, so references returned by
    // fromSelector stay valid.
    static const std::vector<MotionTarget> targets = catalogue();
    return targets;
}

const MotionTarget& MotionTarget::fromSelector(std::uint8_t selector)
{
    // The low five bits give 0..31, taken modulo the 19 entries. Selector 0x35 has low bits 21, so
    // it picks entry 2, the first general kick (KickRMove1).
    return all()[(selector & 0x1f) % all().size()];
}
