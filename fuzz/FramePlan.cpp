#include "FramePlan.h"

#include <arpa/inet.h>

#include <cstring>

#include <fuzzer/FuzzedDataProvider.h>

#include "Agent/Connection.h"

namespace {

constexpr std::uint32_t kMaxLength = Connection::kMaxMessageLength;
constexpr int kMaxFrames = 6;
constexpr std::size_t kMaxPieces = 16;

// A frame as the fuzz input chooses it, with the point in the stream at which
// its outcome is settled (the end of its length word when that is too long).
struct Frame
{
    std::uint32_t length = 0;
    std::string payload;
    std::size_t settledAt = 0;
    FramePlan::Outcome outcome;
};

std::uint32_t chooseLength(FuzzedDataProvider& in, std::string& text)
{
    switch (in.ConsumeIntegralInRange(0, 3))
    {
    case 0:
        text = in.ConsumeRandomLengthString(kMaxLength);
        return static_cast<std::uint32_t>(text.size());
    case 1:
        return kMaxLength - 2 + in.ConsumeIntegralInRange<std::uint32_t>(0, 4);
    case 2:
        return in.ConsumeIntegralInRange<std::uint32_t>(0, kMaxLength);
    default:
        return in.ConsumeIntegral<std::uint32_t>();
    }
}

Frame nextFrame(FuzzedDataProvider& in)
{
    Frame f;
    f.length = chooseLength(in, f.payload);
    if (f.length > kMaxLength)
    {
        // A few bytes follow the corrupt length word; they are never read.
        f.payload = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 8));
        f.outcome = {FramePlan::Outcome::Kind::TooLong, ""};
        return f;
    }
    if (f.payload.size() < f.length)
    {
        const char fill = in.ConsumeIntegral<char>();
        f.payload += in.ConsumeBytesAsString(f.length - f.payload.size());
        f.payload.resize(f.length, fill);
    }
    // The text ends at the first zero byte.
    f.outcome = {FramePlan::Outcome::Kind::Message, f.payload.substr(0, f.payload.find('\0'))};
    return f;
}

void append(std::string& stream, Frame& f)
{
    const std::uint32_t word = htonl(f.length);
    char header[sizeof word];
    std::memcpy(header, &word, sizeof word);
    stream.append(header, sizeof header);
    const bool tooLong = f.outcome.kind == FramePlan::Outcome::Kind::TooLong;
    if (tooLong) f.settledAt = stream.size();
    stream += f.payload;
    if (!tooLong) f.settledAt = stream.size();
}

std::vector<std::size_t> splitIntoPieces(FuzzedDataProvider& in, std::size_t size)
{
    std::vector<std::size_t> pieces;
    while (size > 0)
    {
        const std::size_t n = pieces.size() + 1 == kMaxPieces ? size : in.ConsumeIntegralInRange<std::size_t>(1, size);
        pieces.push_back(n);
        size -= n;
    }
    return pieces;
}

} // namespace

FramePlan FramePlan::fromFuzzInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    FramePlan plan;
    std::vector<Frame> frames;
    const int count = in.ConsumeIntegralInRange(1, kMaxFrames);
    for (int i = 0; i < count; ++i)
    {
        frames.push_back(nextFrame(in));
        append(plan.stream, frames.back());
        if (frames.back().outcome.kind == Outcome::Kind::TooLong) break;
    }

    plan.end = static_cast<End>(in.ConsumeIntegralInRange(0, 2));
    if (plan.end != End::Open)
        plan.stream.resize(in.ConsumeIntegralInRange<std::size_t>(0, plan.stream.size()));
    plan.pieces = splitIntoPieces(in, plan.stream.size());

    // Every frame settled before the stream ends gives its outcome; once the
    // server has closed or reset, the next call finds the connection lost.
    for (const Frame& f : frames)
    {
        if (f.settledAt > plan.stream.size()) break;
        plan.outcomes.push_back(f.outcome);
        if (f.outcome.kind == Outcome::Kind::TooLong) return plan;
    }
    if (plan.end != End::Open) plan.outcomes.push_back({Outcome::Kind::Lost, ""});
    return plan;
}
