#ifndef FRAMINGDRIVER_H
#define FRAMINGDRIVER_H

#include <atomic>
#include <cstdint>

#include "FramePlan.h"

// A stand-in server on loopback for the player's Connection: writes a plan's
// stream in its pieces, each once the player has read all before it (so that
// every piece reaches the player as a separate read), and aborts the process
// when a getMessage result differs from the plan's.
class FramingDriver
{
public:
    FramingDriver();
    ~FramingDriver();
    FramingDriver(const FramingDriver&) = delete;
    FramingDriver& operator=(const FramingDriver&) = delete;

    void run(const FramePlan& plan);

private:
    void connect();
    // Closes the server's end with a reset, so that no socket lingers.
    void disconnect();
    void write(const FramePlan& plan, const std::atomic<bool>& readerDone);
    bool sendAll(const char* data, std::size_t size);
    // Waits until the player has taken every byte sent so far out of its
    // socket; false when the reader is done or the player's socket is gone.
    bool waitUntilRead(const std::atomic<bool>& readerDone) const;
    void check(const FramePlan::Outcome& expected) const;

    int mListenFD = -1;
    int mPort = 0;
    int mServerFD = -1;
    int mPlayerFD = -1; // the Connection's own socket, found by its address
    std::uint64_t mBytesSent = 0;
};

#endif
