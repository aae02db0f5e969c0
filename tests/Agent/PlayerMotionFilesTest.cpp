// The motion files as the programs read them at start-up: the delivered
// folder raises no complaint, and neither a FIFO nor a huge file in place of
// a motion file holds the player back or goes unnamed.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerProcess.h"
#include "support/PlayerTexts.h"
#include "support/Recording.h"
#include "support/ScratchPlayerDir.h"
#include "support/ScriptedServer.h"

using namespace std::chrono_literals;

namespace {

class StartingPlayer : public ::testing::TestWithParam<const char*>
{
protected:
    // Runs program in workDir ("": the repository root) through its scene and
    // init commands and the end of the session; returns its standard error.
    std::string runToInit(const char* program, const std::string& workDir = "")
    {
        player.emplace(program, std::vector<std::string>{"--port", std::to_string(server.port()), "--unum", "3"},
                       workDir);
        EXPECT_TRUE(server.accept());
        if (server.readFrame(3s) != kScene)
        {
            ADD_FAILURE() << "no scene command within 3 s";
            return player->err();
        }
        server.sendFrame(kFirstPerception);
        EXPECT_EQ(server.readFrame(3s), "(init (unum 3)(teamname Kestro3D))");
        server.closeClient();
        EXPECT_EQ(player->wait(), 0);
        return player->err();
    }

    ScriptedServer server;
    std::optional<PlayerProcess> player;
};

std::string paramName(const testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (c == '-' || c == '.') c = '_';
    return name;
}

class DeliveredMotionFiles : public StartingPlayer
{
};

TEST_P(DeliveredMotionFiles, RaiseNoComplaint)
{
    const std::string err = runToInit(GetParam());
    EXPECT_EQ(count(err, "motion file"), 0u) << err;
}

INSTANTIATE_TEST_SUITE_P(Programs, DeliveredMotionFiles, ::testing::Values("rovan", "rovan-penalty", "rovan-keeper"),
                         paramName);

// Started in a folder without Acts/, a player says so once, first; then it
// names each motion file it could not read, and starts all the same.
TEST_F(StartingPlayer, MissingMotionFolderIsNamedOnceAndFirst)
{
    const ScratchActs empty;
    const std::string err = runToInit("rovan", empty.dir());
    const std::string folder = "motion folder ./Acts/ is missing or cannot be read; each motion file it should hold "
                               "is named below (start the program in the folder that holds Acts/)\n";
    EXPECT_EQ(err.rfind(folder, 0), 0u) << err;
    EXPECT_EQ(count(err, "motion folder"), 1u) << err;
    EXPECT_EQ(count(err, "motion file ./Acts/DiveFront.txt cannot be read\n"), 1u) << err;
    EXPECT_GT(count(err, "cannot be read"), 40u) << err;
}

// One file of each format: key frames, periodic, numbers, command lines.
class FifoMotionFile : public StartingPlayer
{
protected:
    // Ends the player before the folder goes, whatever runToInit left running.
    void TearDown() override { player.reset(); }

    ScratchPlayerDir work;
};

TEST_P(FifoMotionFile, IsNamedAndThePlayerStartsAtOnce)
{
    const std::string file = GetParam();
    ASSERT_TRUE(work.makeFifo(file));
    const std::string err = runToInit("rovan", work.dir());
    EXPECT_EQ(count(err, "motion file ./Acts/" + file + " is not a regular file"), 1u) << err;
    EXPECT_EQ(count(err, "motion file"), 1u) << err;
}

INSTANTIATE_TEST_SUITE_P(Files, FifoMotionFile,
                         ::testing::Values("DiveFront.txt", "TurnL.txt", "KickRMove1.txt", "GetUpBack.txt"), paramName);

// The peak resident memory of a running process (VmHWM), in KiB; -1 if unknown.
long peakMemoryKiB(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
        {
            std::istringstream fields(line.substr(6));
            long kib = -1;
            fields >> kib;
            return kib;
        }
    return -1;
}

// What rovan did through a recorded session, started in a folder of its own.
struct Session
{
    std::vector<std::string> frames;
    long peakKiB = -1;  // taken after the last message, before the end
    std::string err;
};

Session playSession(const ScratchPlayerDir& work)
{
    Session session;
    ScriptedServer server;
    PlayerProcess player("rovan", {"--port", std::to_string(server.port()), "--unum", "7"}, work.dir());
    const std::vector<std::string> messages = readRecording("solo-left");
    EXPECT_TRUE(server.accept());
    if (messages.size() < 200u || server.readFrame(3s) != kScene)
    {
        ADD_FAILURE() << "no recording or no scene command within 3 s";
        return session;
    }
    server.sendFrame(messages[0]);
    EXPECT_EQ(server.readFrame(3s), "(init (unum 7)(teamname Kestro3D))");
    // Answers are taken as they come, so that neither side waits on a full buffer.
    for (std::size_t i = 1; i < messages.size(); ++i)
    {
        server.sendFrame(messages[i]);
        while (!server.silentFor(0ms)) session.frames.push_back(server.readFrame().value_or(""));
    }
    while (!server.silentFor(500ms)) session.frames.push_back(server.readFrame().value_or(""));
    session.peakKiB = peakMemoryKiB(player.pid());
    server.closeClient();
    EXPECT_EQ(player.wait(), 0);
    session.err = player.err();
    return session;
}

// The same session with the delivered folder.
const Session& deliveredSession()
{
    static const Session session = playSession(ScratchPlayerDir());
    return session;
}

struct HugeFileCase
{
    const char* file;
    const char* fault;  // what follows "motion file ./Acts/<file> "
};

std::ostream& operator<<(std::ostream& os, const HugeFileCase& c) { return os << c.file; }

std::string hugeFileName(const testing::TestParamInfo<HugeFileCase>& info)
{
    return paramName(testing::TestParamInfo<const char*>(info.param.file, info.index));
}

class HugeMotionFile : public ::testing::TestWithParam<HugeFileCase>
{
};

// 300 MB of zero bytes, written as a hole, in place of one file of each
// format: the player names the file once, reads no more of it than its cap
// (or its first line), stays small, and plays the session as with the
// delivered folder (it uses none of these motions).
TEST_P(HugeMotionFile, IsNamedOnceAndThePlayerPlaysOn)
{
    const HugeFileCase& c = GetParam();
    const Session& delivered = deliveredSession();
    ScratchPlayerDir work;
    work.writeSparse(c.file, std::uintmax_t{300} << 20);
    const Session session = playSession(work);
    EXPECT_EQ(count(session.err, std::string("motion file ./Acts/") + c.file + " " + c.fault + "\n"), 1u)
        << session.err;
    EXPECT_EQ(count(session.err, "motion file"), 1u) << session.err;
    EXPECT_GT(session.peakKiB, 0);
    EXPECT_LT(session.peakKiB, 64 * 1024);
    EXPECT_GT(session.frames.size(), 200u);
    EXPECT_EQ(session.frames, delivered.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HugeMotionFile,
    ::testing::Values(
        HugeFileCase{"WalkForward.txt", "is longer than 8388608 bytes; only those are read"},
        HugeFileCase{"DiveFront.txt", "is longer than 8388608 bytes; only those are read; the motion is not played"},
        HugeFileCase{"KickRMove1.txt", "is longer than 8388608 bytes; only those are read; they hold 0 of 252 "
                                       "numbers, and the rest read as 0"},
        HugeFileCase{"KickLeft45move.txt", "is longer than 8388608 bytes; only those are read; they hold 0 of 180 "
                                           "numbers, and the rest read as 0"},
        HugeFileCase{"GetUpBack.txt",
                     "has line 1 longer than 2047 characters; reading stopped there; no stored line is sent"},
        HugeFileCase{"KickL.txt",
                     "has line 1 longer than 2047 characters; reading stopped there; no stored line is sent"}),
    hugeFileName);

} // namespace
