/*
 * Tests the singleton Connection against a local ScriptedServer that speaks in frames: a four-byte
 * big-endian length word, then the payload. Each fixture test starts from a fresh instance aimed
 * at the server's port, and the instance is deleted again afterwards. The tests check sending,
 * reassembly of split or merged frames, the longest accepted length, loss of the peer at each
 * point of a frame, and failed start-up, through return values, thrown errors, printed text and
 * isOpen.
 */
#include <chrono>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Agent/Connection.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;

namespace {

class ConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Deleting first makes instance() build a new object, so the port set below applies to it
        // and not to one left by an earlier test.
        Connection::deleteT();
        con = Connection::instance();
        con->setPort(server.port());
        ASSERT_TRUE(con->init());
        ASSERT_TRUE(server.accept());
    }
    void TearDown() override { Connection::deleteT(); }

    std::string next()
    {
        // Preset so that a read which succeeds without writing the text shows up as "unchanged".
        std::string msg = "unchanged";
        EXPECT_TRUE(con->getMessage(msg));
        return msg;
    }

    ScriptedServer server;
    Connection* con = nullptr;
};

} // namespace

TEST_F(ConnectionTest, SendFramesWithBigEndianLength)
{
    EXPECT_TRUE(con->sendMessage("(syn)"));
    EXPECT_EQ(server.readFrame(), "(syn)");
    // Refused with false; the silence check after the long frame shows that it also put no bytes
    // on the wire.
    EXPECT_FALSE(con->sendMessage(""));
    // 70000 bytes needs the third byte of the length word and exceeds the 16380 the reader
    // accepts, so the send side has no such limit.
    EXPECT_TRUE(con->sendMessage(std::string(70000, 'x')));
    EXPECT_EQ(server.readFrame()->size(), 70000u);
    EXPECT_TRUE(server.silentFor(50ms)) << "an empty text is not sent";
}

TEST_F(ConnectionTest, WireBytesOfAFiveByteText)
{
    // Five as a big-endian word is three zero bytes and then 5, making nine bytes with the
    // payload.
    EXPECT_EQ(ScriptedServer::frame("hello"), std::string("\0\0\0\5hello", 9));
}

TEST_F(ConnectionTest, PiecesAreAssembled)
{
    // The second argument writes the frame in pieces of that many bytes, so getMessage must keep
    // reading until the whole announced length has arrived.
    server.sendFrame("(time (now 1.00))", 1);
    EXPECT_EQ(next(), "(time (now 1.00))");
    server.sendFrame("(time (now 1.02))", 3);
    EXPECT_EQ(next(), "(time (now 1.02))");
}

TEST_F(ConnectionTest, TwoFramesInOneWriteComeOneByOne)
{
    server.sendRaw(ScriptedServer::frame("first") + ScriptedServer::frame("second"));
    EXPECT_EQ(next(), "first");
    EXPECT_EQ(next(), "second");
}

TEST_F(ConnectionTest, EmptyFrameGivesEmptyText)
{
    server.sendRaw(ScriptedServer::frame("") + ScriptedServer::frame("after"));
    // A zero length word yields an empty text with getMessage still returning true.
    EXPECT_EQ(next(), "");
    EXPECT_EQ(next(), "after");
}

TEST_F(ConnectionTest, ZeroByteEndsTextButStreamStaysAligned)
{
    // The payload is five bytes with a zero at index 2: the text stops at "ab", yet all five bytes
    // are consumed, so the next length word is read from its start.
    server.sendRaw(ScriptedServer::frame(std::string("ab\0cd", 5)) + ScriptedServer::frame("next"));
    EXPECT_EQ(next(), "ab");
    EXPECT_EQ(next(), "next");
}

// Lengths around the longest message. A refused length word comes alone and
// the server closes at once: the refusal must come before any payload is
// read, or the reader would report a lost connection instead.
struct LengthCase
{
    const char* name;
    std::uint32_t length;
    bool accepted;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name << " " << c.length; }

class ConnectionLength : public ConnectionTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ConnectionLength, LongestIsAcceptedLongerEndsTheSessionAtOnce)
{
    const LengthCase& c = GetParam();
    if (c.accepted)
    {
        const std::string payload(c.length, 'p');
        server.sendFrame(payload);
        server.sendFrame("small");
        EXPECT_EQ(next(), payload);
        EXPECT_EQ(next(), "small");
        return;
    }
    server.sendRaw(ScriptedConnection::lengthWord(c.length));
    server.closeClient();
    std::string msg = "kept";
    try
    {
        con->getMessage(msg);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "too long message; aborting");
    }
    // The refused read leaves the caller's text untouched and closes the connection itself.
    EXPECT_EQ(msg, "kept");
    EXPECT_FALSE(con->isOpen());
}

// 16380 is the largest accepted length and 16381 the smallest refused one; 0xffffffff is the
// largest value the word can hold.
INSTANTIATE_TEST_SUITE_P(Table, ConnectionLength, ::testing::Values(
    LengthCase{"Longest", 16380, true},
    LengthCase{"OneByteOver", 16381, false},
    LengthCase{"TwoMiB", 2u << 20, false},
    LengthCase{"Largest", 0xffffffffu, false}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

struct LossCase
{
    const char* name;
    std::string bytes;
    bool payloadError;
};

class ConnectionLoss : public ConnectionTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ConnectionLoss, ClosesReportsOnceAndKeepsText)
{
    server.sendRaw(GetParam().bytes);
    server.closeClient();
    std::string msg = "previous";
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(con->getMessage(msg));
    // Still false with no second closing line on stdout, so the loss is reported only once.
    EXPECT_FALSE(con->getMessage(msg)) << "a closed connection stays closed";
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(msg, "previous");
    EXPECT_FALSE(con->isOpen());
    EXPECT_EQ(out, "closed connection to 127.0.0.1:" + std::to_string(server.port()) + "\n");
    // Only a loss inside the payload logs an error on stderr; an end before or inside the length
    // word prints just the closing line on stdout.
    EXPECT_EQ(err.find("(getMessage) ERROR: ") == 0, GetParam().payloadError) << err;
    EXPECT_FALSE(con->sendMessage("(syn)"));
}

// MidPayload announces 10 bytes but sends only the five of "(time" before the close.
INSTANTIATE_TEST_SUITE_P(Table, ConnectionLoss, ::testing::Values(
    LossCase{"BeforeHeader", "", false},
    LossCase{"MidHeader", std::string("\0\0", 2), false},
    LossCase{"MidPayload", std::string("\0\0\0\x0a(time", 9), true}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

TEST(ConnectionInit, ClosedPortFails)
{
    Connection::deleteT();
    // The port comes from a server destroyed at the end of the block, so nothing listens there and
    // init's connect fails.
    int port;
    {
        ScriptedServer gone;
        port = gone.port();
    }
    Connection::instance()->setPort(port);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Connection::instance()->init());
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("connection failed with: '", 0), 0u);
    EXPECT_FALSE(Connection::instance()->isOpen());
    Connection::deleteT();
}

TEST(ConnectionInit, UnresolvableHostFailsLikeAConnect)
{
    Connection::deleteT();
    // The .invalid domain never resolves, and that failure is reported with the same message as a
    // refused connect.
    Connection::instance()->setServer("no-such-host.invalid");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Connection::instance()->init());
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("connection failed with: '", 0), 0u);
    Connection::deleteT();
}
