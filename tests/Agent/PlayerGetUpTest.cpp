// A player that lies on the ground gets up, but for the one cycle of a new
// play mode, which goes to its role: the programs run against a scripted
// server, one message in, one command out, every message carrying the lying
// readings from the first on.
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Actions/GetUpBack.h"
#include "Actions/KeyFrameMotions.h"
#include "Actions/MotionTestText.h"
#include "support/PlayerProcess.h"
#include "support/PlayerTexts.h"
#include "support/Recording.h"
#include "support/ScratchPlayerDir.h"
#include "support/ScriptedServer.h"
#include "WorldModel/WorldModel.h"

namespace {

const char* const kFinish = "*********getupback finish************";
const char* const kGetUpError = "Skills::getUp Error";

// The stored command lines of the back get-up.
std::vector<std::string> getUpBackLines()
{
    std::ifstream in(std::string(ROVAN_SOURCE_DIR) + "/Acts/GetUpBack.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '(') lines.push_back(line);
    return lines;
}

// Cycles with text in one run of the front get-up.
int getUpFrontLength()
{
    GetUpFront motion;
    int cycles = 0;
    while (!motion.execute("").empty() && cycles < 10000) ++cycles;
    WorldModel::deleteT();
    return cycles;
}

// The joint commands at the head of a frame: up to its 22nd closing parenthesis.
std::string jointPart(const std::string& frame)
{
    std::size_t at = 0;
    for (int i = 0; i < 22 && at != std::string::npos; ++i) at = frame.find(')', at + 1);
    return at == std::string::npos ? frame : frame.substr(0, at + 1);
}

// A recorded PlayOn message turned into one of a robot lying still: the
// given accelerometer, a still gyroscope, no foot contact, the given time.
class LyingMessages
{
public:
    explicit LyingMessages(const char* acc)
    {
        const std::vector<std::string> recording = readRecording("solo-left");
        for (const std::string& m : recording)
            if (m.find("(pm PlayOn)") != std::string::npos)
            {
                mTemplate = m;
                break;
            }
        mTemplate = std::regex_replace(mTemplate, std::regex(R"(\(ACC \(n torso\) \(a [^)]*\)\))"),
                                       std::string("(ACC (n torso) (a ") + acc + "))");
        mTemplate = std::regex_replace(mTemplate, std::regex(R"(\(GYR \(n torso\) \(rt [^)]*\)\))"),
                                       "(GYR (n torso) (rt 0.00 0.00 0.00))");
        mTemplate = std::regex_replace(mTemplate, std::regex(R"(\(FRP \(n [lr]f\) \(c [^)]*\) \(f [^)]*\)\))"), "");
    }

    bool valid() const
    {
        return mTemplate.find("(pm PlayOn)") != std::string::npos && mTemplate.find("FRP") == std::string::npos &&
               mTemplate.find("(rt 0.00 0.00 0.00)") != std::string::npos;
    }

    // The message of cycle i, at 4 s + 0.02 s i, in the given play mode.
    std::string at(int i, const char* playMode = "PlayOn") const
    {
        char now[32];
        std::snprintf(now, sizeof now, "(now %.2f)", 4.0 + 0.02 * i);
        const std::string timed = std::regex_replace(mTemplate, std::regex(R"(\(now [^)]*\))"), now);
        return std::regex_replace(timed, std::regex(R"(\(pm PlayOn\))"), std::string("(pm ") + playMode + ")");
    }

private:
    std::string mTemplate;
};

class LyingRobot : public ::testing::Test
{
protected:
    // Starts the program with this uniform number in workDir ("": the
    // repository root) and answers its scene command; the init message goes
    // out for the first lying message.
    void start(const LyingMessages& messages, const std::string& program, int unum = 1,
               const std::string& workDir = "")
    {
        ASSERT_TRUE(messages.valid());
        const std::string number = std::to_string(unum);
        player.emplace(program, std::vector<std::string>{"--port", std::to_string(server.port()), "--unum", number},
                       workDir);
        ASSERT_TRUE(server.accept());
        ASSERT_EQ(server.readFrame(), "(scene rsg/agent/nao/nao.rsg)");
        server.sendFrame(messages.at(0));
        ASSERT_EQ(server.readFrame(), "(init (unum " + number + ")(teamname Kestro3D))");
    }

    // Lying cycle i: one message in, its command out.
    std::string cycle(const LyingMessages& messages, int i, const char* playMode = "PlayOn")
    {
        server.sendFrame(messages.at(i, playMode));
        const std::optional<std::string> frame = server.readFrame();
        return frame.value_or("");
    }

    std::string finish()
    {
        server.closeClient();
        EXPECT_EQ(player->wait(), 0);
        EXPECT_EQ(count(player->out(), kGetUpError), 0u) << player->out();
        return player->out();
    }

    ScriptedServer server;
    std::optional<PlayerProcess> player;
};

class LyingPlayer : public LyingRobot, public ::testing::WithParamInterface<const char*> {};

// 36 approach cycles, then the stored lines, then the finish and a new approach.
TEST_P(LyingPlayer, OnItsBackRunsTheBackGetUp)
{
    const std::vector<std::string> lines = getUpBackLines();
    ASSERT_FALSE(lines.empty());
    const int approach = GetUpBack::kApproachCycles;
    const int n = static_cast<int>(lines.size());
    const LyingMessages messages("0.00 9.81 0.00");
    start(messages, GetParam());
    for (int i = 1; i <= approach + n + 1; ++i)
    {
        SCOPED_TRACE("lying cycle " + std::to_string(i));
        const std::string frame = cycle(messages, i);
        ASSERT_FALSE(frame.empty());
        if (i <= approach || i == approach + n + 1)
            EXPECT_TRUE(startsWith(frame, " (he1 ")) << frame.substr(0, 80);
        else
            EXPECT_TRUE(startsWith(frame, lines[i - approach - 1])) << frame.substr(0, 80);
    }
    EXPECT_EQ(count(finish(), kFinish), 1u);
}

// The delivered lines with faults worked in: a number that is not one, a
// line cut inside a number and joined to the next, an unknown effector and a
// file cut inside its last line. Only the sound lines are stored.
struct FaultyGetUpBack
{
    std::string text;
    std::vector<std::string> sound;
    std::vector<int> faultyLines;
};

FaultyGetUpBack faultyGetUpBack(const std::vector<std::string>& lines)
{
    const auto cutInsideNumber = [](const std::string& line) { return line.substr(0, line.find("(lle1 ") + 8); };
    FaultyGetUpBack file;
    file.text = lines[0] + "\n" +                                  // 1
                "(lle1 nan)(rle1 -4.0877)\n" +                     // 2
                lines[1] + "\n" +                                  // 3
                cutInsideNumber(lines[2]) + lines[3] + "\n" +      // 4
                "(he1 0)(xyz1 1)\n" +                              // 5
                lines[4] + "\n" +                                  // 6
                cutInsideNumber(lines[5]);                         // 7
    file.sound = {lines[0], lines[1], lines[4]};
    file.faultyLines = {2, 4, 5, 7};
    return file;
}

// A back get-up from a faulty file sends no frame with a faulty item, names
// each faulty line once and plays the sound lines.
TEST_P(LyingPlayer, OnItsBackSendsOnlySoundLinesOfAFaultyFile)
{
    const std::vector<std::string> lines = getUpBackLines();
    ASSERT_GE(lines.size(), 6u);
    const FaultyGetUpBack file = faultyGetUpBack(lines);
    ScratchPlayerDir work;
    work.write("GetUpBack.txt", file.text);
    const int approach = GetUpBack::kApproachCycles;
    const int n = static_cast<int>(file.sound.size());
    const LyingMessages messages("0.00 9.81 0.00");
    start(messages, GetParam(), 1, work.dir());
    for (int i = 1; i <= approach + n + 1; ++i)
    {
        SCOPED_TRACE("lying cycle " + std::to_string(i));
        const std::string frame = cycle(messages, i);
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(commandTextFault(frame, {"say"}), "");
        if (i <= approach || i == approach + n + 1)
            EXPECT_TRUE(startsWith(frame, " (he1 ")) << frame.substr(0, 80);
        else
            EXPECT_TRUE(startsWith(frame, file.sound[i - approach - 1])) << frame.substr(0, 80);
    }
    EXPECT_EQ(count(finish(), kFinish), 1u);
    const std::string err = player->err();
    EXPECT_EQ(count(err, "motion file "), file.faultyLines.size()) << err;
    for (int line : file.faultyLines)
        EXPECT_EQ(count(err, "motion file ./Acts/GetUpBack.txt has faulty line " + std::to_string(line) + " ("), 1u)
            << err;
}

// A run of the front get-up, then its restart with the same first frame.
TEST_P(LyingPlayer, OnItsFrontRunsTheFrontGetUp)
{
    const int length = getUpFrontLength();
    ASSERT_GT(length, 0);
    const LyingMessages messages("0.00 -9.81 0.00");
    start(messages, GetParam());
    std::string first;
    for (int i = 1; i <= length + 1; ++i)
    {
        SCOPED_TRACE("lying cycle " + std::to_string(i));
        const std::string frame = cycle(messages, i);
        ASSERT_FALSE(frame.empty());
        EXPECT_TRUE(startsWith(frame, "(he1 ") && frame.find("(lle1 ") != std::string::npos) << frame.substr(0, 80);
        if (i == 1) first = jointPart(frame);
        if (i == length + 1)
        {
            EXPECT_EQ(jointPart(frame), first);
        }
    }
    EXPECT_EQ(count(finish(), kFinish), 0u);
}

// A field player lying on its front. The running get-up drops the requests
// of other cycles, so the play mode changes in the one cycle in which a run
// has ended and the get-up would start again with its first frame: that cycle
// goes to the role (whose walk starts instead), the next ones in the new play
// mode go to the get-up again, which winds the walk down and starts over.
TEST_F(LyingRobot, PlayModeChangeHandsOneCycleToTheRole)
{
    const int length = getUpFrontLength();
    ASSERT_GT(length, 1);
    const LyingMessages messages("0.00 -9.81 0.00");
    start(messages, "rovan", 7);
    std::vector<std::string> run;
    for (int i = 1; i <= length; ++i) run.push_back(jointPart(cycle(messages, i)));
    ASSERT_FALSE(run.front().empty());

    const int change = length + 1;
    const std::string roleFrame = cycle(messages, change, "KickIn_Left");
    ASSERT_FALSE(roleFrame.empty());
    EXPECT_NE(jointPart(roleFrame), run.front()) << "the get-up started over instead of the role";

    constexpr int kWindDownLimit = 200;
    int resumed = 0;
    for (int i = change + 1; i <= change + kWindDownLimit && resumed == 0; ++i)
        if (jointPart(cycle(messages, i, "KickIn_Left")) == run.front()) resumed = i;
    ASSERT_NE(resumed, 0) << "no get-up within " << kWindDownLimit << " cycles after the change";
    for (int k = 1; k < 10 && k < length; ++k)
    {
        SCOPED_TRACE("get-up cycle " + std::to_string(k + 1) + " after resuming");
        EXPECT_EQ(jointPart(cycle(messages, resumed + k, "KickIn_Left")), run[k]);
    }
    finish();
}

INSTANTIATE_TEST_SUITE_P(Programs, LyingPlayer, ::testing::Values("rovan", "rovan-penalty"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
