/*
 * Owns the socket descriptor of the server's end of a player connection; a move hands it over and
 * leaves -1 behind, and close may be called any number of times. A frame is a 4-byte network-order
 * length followed by the payload. readFrame reads the header and then the payload through
 * readExactly, and each of those two reads gets the full timeout. silentFor and discardInput look
 * at incoming data without consuming a frame's worth: the first only peeks, the second drops
 * whatever is already there.
 */
#include "support/ScriptedConnection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

ScriptedConnection::ScriptedConnection(int fd) : mFD(fd) {}

ScriptedConnection::~ScriptedConnection() { close(); }

ScriptedConnection::ScriptedConnection(ScriptedConnection&& other) noexcept : mFD(std::exchange(other.mFD, -1)) {}

ScriptedConnection& ScriptedConnection::operator=(ScriptedConnection&& other) noexcept
{
    if (this != &other)
    {
        close();
        mFD = std::exchange(other.mFD, -1);
    }
    return *this;
}

void ScriptedConnection::sendRaw(const std::string& bytes, std::size_t chunk)
{
    // A chunk of 0 sends everything in one write.
    if (chunk == 0) chunk = bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
    {
        const std::size_t n = std::min(chunk, bytes.size() - at);
        // MSG_NOSIGNAL makes a send to a closed player fail with an error instead of raising
        // SIGPIPE in the test process; a short send also counts as failure.
        if (::send(mFD, bytes.data() + at, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n))
            throw std::runtime_error("send");
        // Separate writes so that the player sees the pieces one by one.
        if (n < bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string ScriptedConnection::lengthWord(std::uint32_t length)
{
    // Example: a length of 5 becomes the bytes 00 00 00 05.
    const std::uint32_t word = htonl(length);
    return std::string(reinterpret_cast<const char*>(&word), sizeof word);
}

std::string ScriptedConnection::frame(const std::string& payload)
{
    return lengthWord(static_cast<std::uint32_t>(payload.size())) + payload;
}

void ScriptedConnection::sendFrame(const std::string& payload, std::size_t chunk)
{
    sendRaw(frame(payload), chunk);
}

bool ScriptedConnection::readExactly(char* data, std::size_t len, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t got = 0;
    while (got < len)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd pfd{mFD, POLLIN, 0};
        // The remaining time is recomputed on each pass, so data arriving in pieces never extends
        // the deadline; poll returns 0 on time-out and a negative value on error.
        if (left.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) return false;
        const ssize_t n = ::recv(mFD, data + got, len - got, 0);
        // recv returns 0 at end of stream.
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ScriptedConnection::readFrame(std::chrono::milliseconds timeout)
{
    char header[4];
    if (!readExactly(header, 4, timeout)) return std::nullopt;
    std::uint32_t len;
    std::memcpy(&len, header, 4);
    // A zero length gives an empty payload, because readExactly returns true at once when len is
    // 0.
    std::string payload(ntohl(len), '\0');
    if (!readExactly(payload.data(), payload.size(), timeout)) return std::nullopt;
    return payload;
}

bool ScriptedConnection::silentFor(std::chrono::milliseconds timeout)
{
    pollfd pfd{mFD, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char c;
    // After poll reports input, a peeked read of 0 means the player closed, which counts as
    // silent; real data makes the result false and stays unread.
    return ::recv(mFD, &c, 1, MSG_PEEK) == 0;
}

void ScriptedConnection::discardInput()
{
    char sink[65536];
    // MSG_DONTWAIT ends the loop once nothing is left (or at end of stream or error) instead of
    // blocking.
    while (::recv(mFD, sink, sizeof sink, MSG_DONTWAIT) > 0) {}
}

void ScriptedConnection::close()
{
    // Setting -1 makes a later close or the destructor do nothing.
    if (mFD >= 0) ::close(mFD);
    mFD = -1;
}
