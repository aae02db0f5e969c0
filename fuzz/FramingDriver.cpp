/*
 * Drives the player's Connection against a loopback listener that this class owns, checking each
 * getMessage result against a FramePlan. run reconnects when needed and starts a writer thread
 * that sends the plan's pieces one at a time. After each piece, the writer waits until the
 * player's socket has received every byte and handed it over. Meanwhile, the calling thread runs
 * check once per expected outcome. Setting readerDone releases a waiting writer, so join does not
 * hang when the outcomes end before the pieces. Any mismatch or setup failure aborts the process
 * with a message on stderr.
 */
#include "FramingDriver.h"

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "Agent/Connection.h"

namespace {

// Aborts rather than throws, so the process ends at once whichever thread hits the failure.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "framing: %s\n", what);
    std::abort();
}

sockaddr_in loopback(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    return addr;
}

bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// The descriptor whose local address is the server end's peer: the player's.
int findPeerDescriptor(int serverFD)
{
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    if (::getpeername(serverFD, reinterpret_cast<sockaddr*>(&peer), &len) != 0) return -1;
    // Scans descriptors 0 to 1023. getsockname fails on closed descriptors and non-sockets, and
    // the length check drops addresses that are not IPv4.
    for (int fd = 0; fd < 1024; ++fd)
    {
        sockaddr_in local{};
        len = sizeof local;
        if (fd != serverFD && ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0 &&
            len == sizeof local && sameAddress(local, peer))
            return fd;
    }
    return -1;
}

} // namespace

FramingDriver::FramingDriver()
{
    mListenFD = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back.
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (mListenFD < 0 || ::bind(mListenFD, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(mListenFD, 1) != 0 || ::getsockname(mListenFD, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        fail("cannot listen on loopback");
    mPort = ntohs(addr.sin_port);
}

FramingDriver::~FramingDriver()
{
    disconnect();
    Connection::deleteT();
    ::close(mListenFD);
}

void FramingDriver::connect()
{
    // Drops any earlier Connection, so a fresh one dials mPort.
    Connection::deleteT();
    Connection* con = Connection::instance();
    con->setPort(mPort);
    if (!con->init()) fail("the connection cannot reach the stand-in server");
    mServerFD = ::accept4(mListenFD, nullptr, nullptr, SOCK_CLOEXEC);
    if (mServerFD < 0) fail("accept");
    const int on = 1;
    ::setsockopt(mServerFD, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    mPlayerFD = findPeerDescriptor(mServerFD);
    if (mPlayerFD < 0) fail("the connection's socket is not found");
    mBytesSent = 0;
}

void FramingDriver::disconnect()
{
    if (mServerFD < 0) return;
    // Linger on with a timeout of 0 makes close send a reset and drop the socket at once. The
    // plan's Reset end relies on this.
    const linger reset{1, 0};
    ::setsockopt(mServerFD, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(mServerFD);
    mServerFD = -1;
}

void FramingDriver::run(const FramePlan& plan)
{
    if (mServerFD < 0 || !Connection::instance()->isOpen())
    {
        disconnect();
        connect();
    }
    std::atomic<bool> readerDone{false};
    std::thread writer([&] { write(plan, readerDone); });
    for (const FramePlan::Outcome& expected : plan.outcomes) check(expected);
    readerDone = true;
    writer.join();
    // The check requires a failed read to leave the player's socket closed. Closing the server end
    // as well makes the next run reconnect.
    if (!Connection::instance()->isOpen()) disconnect();
}

void FramingDriver::write(const FramePlan& plan, const std::atomic<bool>& readerDone)
{
    std::size_t at = 0;
    for (std::size_t piece : plan.pieces)
    {
        // Sending one piece per wait keeps piece boundaries visible to the reader. A failed send
        // or a finished reader stops the stream early, and then the plan's end is not applied.
        if (!sendAll(plan.stream.data() + at, piece) || !waitUntilRead(readerDone)) return;
        at += piece;
    }
    // SHUT_WR sends FIN but keeps the descriptor, so a later disconnect can still reset it.
    if (plan.end == FramePlan::End::Closed) ::shutdown(mServerFD, SHUT_WR);
    if (plan.end == FramePlan::End::Reset) disconnect();
}

bool FramingDriver::sendAll(const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::send(mServerFD, data, size, MSG_NOSIGNAL);
        // MSG_NOSIGNAL turns a send to a closed peer into an error instead of a SIGPIPE.
        if (n <= 0) return false; // the player has closed its end
        data += n;
        size -= static_cast<std::size_t>(n);
        mBytesSent += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool FramingDriver::waitUntilRead(const std::atomic<bool>& readerDone) const
{
    while (!readerDone)
    {
        tcp_info info{};
        socklen_t len = sizeof info;
        int unread = 0;
        if (::getsockopt(mPlayerFD, IPPROTO_TCP, TCP_INFO, &info, &len) != 0 ||
            ::ioctl(mPlayerFD, FIONREAD, &unread) != 0)
            return false;
        // Needs both conditions: every byte sent has arrived at the player's socket, and none is
        // left unread in it. For example, 100 sent, 100 received and 0 unread means the player has
        // read everything.
        if (info.tcpi_bytes_received == mBytesSent && unread == 0) return true;
        std::this_thread::yield();
    }
    return false;
}

void FramingDriver::check(const FramePlan::Outcome& expected) const
{
    using Kind = FramePlan::Outcome::Kind;
    // This text must survive any failed read unchanged.
    static const std::string kUntouched = "untouched";
    Connection* con = Connection::instance();
    std::string msg = kUntouched;
    bool received = false;
    bool tooLong = false;
    try
    {
        // Only a thrown std::runtime_error counts as the too-long outcome.
        received = con->getMessage(msg);
    }
    catch (const std::runtime_error&)
    {
        tooLong = true;
    }
    switch (expected.kind)
    {
    case Kind::Message:
        if (!received || tooLong) fail("a whole frame was not received");
        if (msg != expected.text) fail("the text differs from the frame's");
        return;
    case Kind::TooLong:
        if (!tooLong) fail("a length word beyond the longest payload was accepted");
        break;
    case Kind::Lost:
        if (received || tooLong) fail("a cut stream gave a message");
        break;
    }
    if (msg != kUntouched) fail("a failed read changed the text");
    if (con->isOpen()) fail("the socket stays open after a failed read");
}
