/*
 * Carries the agent's length-framed TCP traffic with the server. init binds and connects once.
 * sendMessage prefixes each text with its byte count in network order and loops until every byte
 * is out. getMessage reads the 4-byte header, checks it against kMaxMessageLength and then reads
 * exactly that payload through receiveAll, which waits on selectInput before each recv. A failed
 * read closes the socket through done, and after that getMessage and selectInput return false at
 * once.
 */
#include "Agent/Connection.h"

#include <arpa/inet.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "rcssnet/Addr.h"
#include "rcssnet/Errors.h"

using rcss::net::Addr;

Connection::Connection() = default;

bool Connection::init()
{
    try
    {
        // Address port 0 lets the system choose the local port.
        mSocket.bind(Addr(0));
    }
    catch (const rcss::net::BindErr& e)
    {
        std::cerr << "failed to bind socket with '" << e.what() << "'\n";
        mSocket.close();
        return false;
    }
    try
    {
        // A port outside 1..65535 is thrown here, so it is reported and the socket closed like a
        // failed connect.
        if (mPort < 1 || mPort > 65535) throw rcss::net::ConnectErr("port out of range");
        mSocket.connect(Addr(static_cast<Addr::PortType>(mPort), mHost));
    }
    catch (const rcss::net::NetError& e)
    {
        std::cerr << "connection failed with: '" << e.what() << "'\n";
        mSocket.close();
        return false;
    }
    // Disables send coalescing, so each cycle's short command leaves without waiting for more
    // data.
    mSocket.setNoDelay(true);
    return true;
}

bool Connection::sendMessage(const std::string& msg)
{
    if (msg.empty()) return false;
    const std::uint32_t len = htonl(static_cast<std::uint32_t>(msg.size()));
    std::string& frame = mSendBuffer;
    // Framing example: a 5-byte text becomes the bytes 00 00 00 05 followed by the text.
    // mSendBuffer is reused, so no new buffer is needed per call.
    frame.assign(reinterpret_cast<const char*>(&len), sizeof len);
    frame += msg;
    std::size_t sent = 0;
    while (sent < frame.size())
    {
        // send may write only part of the frame, hence the loop. MSG_NOSIGNAL makes writing to a
        // closed peer return an error instead of raising SIGPIPE.
        const ssize_t n = mSocket.send(frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0)
        {
            std::cerr << "(sendMessage) ERROR: " << " send returned error '" << std::strerror(errno) << "' "
                      << '\n';
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool Connection::selectInput()
{
    if (!mSocket.isOpen()) return false;
    const int fd = mSocket.getFD();
    int ready;
    do
    {
        fd_set readfds;
        FD_ZERO(&readfds);
        FD_SET(fd, &readfds);
        // With no timeout, select blocks until input arrives. An interrupting signal (EINTR) only
        // restarts the wait; any other failure ends it.
        ready = ::select(fd + 1, &readfds, nullptr, nullptr, nullptr);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Reads exactly len bytes, or says why it could not.
Connection::ReadOutcome Connection::receiveAll(char* data, std::size_t len)
{
    ReadOutcome outcome;
    std::size_t got = 0;
    while (got < len)
    {
        if (!selectInput())
        {
            outcome.complete = false;
            outcome.error = errno;
            return outcome;
        }
        const ssize_t n = mSocket.recv(data + got, len - got);
        // A zero return means the server closed the stream. A negative one is a read error; both
        // stop the read with what was got so far discarded.
        if (n <= 0)
        {
            outcome.complete = false;
            outcome.closedByPeer = (n == 0);
            outcome.error = errno;
            return outcome;
        }
        got += static_cast<std::size_t>(n);
    }
    return outcome;
}

void Connection::reportReadError(const ReadOutcome& outcome)
{
    std::cerr << "(getMessage) ERROR: " << " read returned errors '"
              << (outcome.closedByPeer ? "connection closed by the server" : std::strerror(outcome.error)) << "' "
              << '\n';
}

bool Connection::getMessage(std::string& msg)
{
    if (!mSocket.isOpen()) return false;
    char header[4];
    // A failed header read closes the socket without a line on standard error.
    if (!receiveAll(header, sizeof header).complete)
    {
        done();
        return false;
    }
    std::uint32_t len;
    std::memcpy(&len, header, sizeof len);
    len = ntohl(len);
    // Checked before the payload read, so len never exceeds the kMaxMessageLength bytes of
    // mBuffer.
    if (len > kMaxMessageLength)
    {
        mSocket.close();
        throw std::runtime_error("too long message; aborting");
    }
    const ReadOutcome payload = receiveAll(mBuffer.data(), len);
    if (!payload.complete)
    {
        reportReadError(payload);
        done();
        return false;
    }
    if (len == 0) msg.clear();
    else msg.assign(mBuffer.data(), ::strnlen(mBuffer.data(), len));
    return true;
}

void Connection::done()
{
    mSocket.close();
    std::cout << "closed connection to " << mHost << ":" << mPort << "\n";
}
