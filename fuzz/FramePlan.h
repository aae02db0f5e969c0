#ifndef FRAMEPLAN_H
#define FRAMEPLAN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What one fuzz input asks of the server connection: a stream of frames (some
// with length words at or just beyond the longest payload, some beyond any
// sane size), the pieces it is written in, how the server ends it, and what
// each getMessage call must then give.
struct FramePlan
{
    // How the server ends the stream: it keeps it open, closes it, or resets it.
    enum class End { Open, Closed, Reset };

    struct Outcome
    {
        enum class Kind { Message, TooLong, Lost };
        Kind kind;
        std::string text; // the text of a Message
    };

    std::string stream;
    std::vector<std::size_t> pieces; // sizes of the separate writes, adding up to the stream
    End end = End::Open;
    std::vector<Outcome> outcomes;   // of the successive getMessage calls

    static FramePlan fromFuzzInput(const std::uint8_t* data, std::size_t size);
};

#endif
