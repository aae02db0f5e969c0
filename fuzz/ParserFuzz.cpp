// libFuzzer target for the player's input path, seeded with the recorded
// server messages (see ./run). Any crash, hang, out-of-bounds access,
// undefined behaviour or wrong result is a finding.
//
// - An input that begins with a zero byte drives the framing of the server
//   connection (FramePlan, FramingDriver): frames and length words chosen by
//   the rest of the input, written in pieces of chosen sizes.
// - Any other input goes through the perception parser into the world model.
//   The connection never hands the parser a text with a zero byte in it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FramePlan.h"
#include "FramingDriver.h"
#include "SilentStreams.h"
#include "WorldModel/Parser.h"
#include "WorldModel/WorldModel.h"

namespace {

Parser& parser()
{
    static const bool numbered = [] {
        WorldModel::instance()->setNum(1);
        return true;
    }();
    (void)numbered;
    static Parser instance;
    return instance;
}

FramingDriver& framing()
{
    static FramingDriver driver;
    return driver;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = (SilentStreams::silence(), true);
    (void)silenced;
    if (size > 0 && data[0] == 0)
        framing().run(FramePlan::fromFuzzInput(data + 1, size - 1));
    else
        parser().doParse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
