#ifndef CONNECTION_H
#define CONNECTION_H

#include <array>
#include <cstdint>
#include <string>

#include "rcssnet/TCPSocket.h"
#include "WorldModel/Singleton.h"

// The one TCP connection to the simulation server. Every message in both
// directions is a 4-byte big-endian length followed by that many bytes.
class Connection : public Singleton<Connection>
{
public:
    // Longest payload accepted: a 16384-byte frame less its length word.
    static constexpr std::uint32_t kMaxMessageLength = 16380;

    Connection();

    // Binds to any local port and connects to the server; false (with a
    // line on standard error) when that fails.
    bool init();
    void setServer(std::string host) { mHost = std::move(host); }
    void setPort(int port) { mPort = port; }
    const std::string& getServer() const { return mHost; }
    int getPort() const { return mPort; }

    // Frames and sends msg; false for an empty text or a failed send.
    bool sendMessage(const std::string& msg);
    // Waits for one framed message and puts its text (up to a first zero
    // byte) into msg. False, with msg unchanged, when the connection is lost;
    // the socket is then closed. Throws std::runtime_error, before reading
    // any payload, on a length word beyond kMaxMessageLength.
    bool getMessage(std::string& msg);
    // Waits until the socket has input; false when it cannot.
    bool selectInput();
    // Closes the socket and reports it on standard output.
    void done();
    bool isOpen() const { return mSocket.isOpen(); }

private:
    // How a read of a fixed number of bytes ended.
    struct ReadOutcome
    {
        bool complete = true;
        bool closedByPeer = false;
        int error = 0; // errno of a failed read
    };
    ReadOutcome receiveAll(char* data, std::size_t len);
    static void reportReadError(const ReadOutcome& outcome);

    std::string mHost = "127.0.0.1";
    int mPort = 3100;
    rcss::net::TCPSocket mSocket;
    std::array<char, kMaxMessageLength> mBuffer{};
    std::string mSendBuffer;
};

#endif
