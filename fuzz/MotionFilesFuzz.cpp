// libFuzzer target for the motion-file readers and the motions built from
// them, seeded with the files of Acts/ (see ./run). Any crash, hang,
// out-of-bounds access, undefined behaviour or broken rule is a finding.
//
// The first byte of an input picks the file and its motion (MotionTarget)
// by its low five bits and the file's shape by its top three: 6 pads it
// with zero bytes and 7 repeats it, each to one byte past the readers'
// 8 MiB cap; any other value writes it as given. The rest of the input is
// the file, written into a scratch folder of the process. The reader of its
// format must keep only what its format bounds (ReaderCheck); then, for a
// file as given, the motion is built from the folder and played for a
// bounded number of cycles (MotionRun) with phase words and joint angles
// read from the input's end backwards (MotionDrive), and every text it sends
// must be sound joint commands (CommandText).

#include <cstddef>
#include <cstdint>

#include "MotionDrive.h"
#include "MotionRun.h"
#include "MotionTarget.h"
#include "ReaderCheck.h"
#include "ScratchFolder.h"
#include "SilentStreams.h"

namespace {

ScratchFolder::Shape shapeOf(std::uint8_t selector)
{
    switch (selector >> 5)
    {
    case 6: return ScratchFolder::Shape::ZeroPadded;
    case 7: return ScratchFolder::Shape::Repeated;
    default: return ScratchFolder::Shape::AsGiven;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = (SilentStreams::silence(), true);
    (void)silenced;
    static const ScratchFolder folder;
    if (size == 0) return 0;
    const MotionTarget& target = MotionTarget::fromSelector(data[0]);
    folder.clear();
    const ScratchFolder::Shape shape = shapeOf(data[0]);
    const std::string path = folder.write(target.fileName, data + 1, size - 1, shape);
    ReaderCheck::run(target, path);
    // A stretched file keeps what its first 8 MiB give, which a file as
    // given plays just as well; reading it again would double the slowest runs.
    if (shape == ScratchFolder::Shape::AsGiven) MotionRun::run(target, folder.dir(), MotionDrive(data, size));
    return 0;
}
