// The motion files as the programs read them at start-up: the delivered
// folder raises no complaint, and a FIFO in place of a motion file neither
// holds the player back nor goes unnamed.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerProcess.h"
#include "support/PlayerTexts.h"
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

} // namespace
