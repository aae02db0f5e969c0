/*
 * Checks the four angled kicks against token files in a scratch folder. Each kick first sends
 * posture commands until the joints stand at its posture, then plays one twelve-command frame per
 * call from its move and hold files, then a fix call and settle calls, then two silent calls, and
 * then it starts again. Before each test the fixture resets the shared world model and rewrites
 * all four file pairs; standAtPosture sets the angles the kicks wait for. Parameterised suites
 * repeat the checks for every kick kind and for arm-roll readiness, and a last test interleaves
 * four kicks to show each keeps its own frame count.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Actions/KickLeft45.h"
#include "Actions/KickLeft90.h"
#include "Actions/KickRight45.h"
#include "Actions/KickRight90.h"
#include "MotionTestText.h"
#include "WorldModel/WorldModel.h"

namespace {

// The 22 commands of the fix text that begins every posture call, plus 16 posture commands.
constexpr int kPostureCommands = 22 + 16;
// A settle call sends 44 commands: the 22 of the fix text, then one resetJointShoot speed for each
// effector.
constexpr int kSettleCommands = 44;

// Token 0 is "-0.000", and the tests expect it in the command text exactly as written; the others
// read 100 + i with a ".50" tail, e.g. i = 7 gives "107.50".
std::string moveToken(int i) { return i == 0 ? "-0.000" : std::to_string(100 + i) + ".50"; }
// E.g. i = 9 gives "509.0", the last hold token in the short-file test.
std::string holdToken(int i) { return std::to_string(500 + i) + ".0"; }

// One kick under test: how to build it, the effector prefixes of the leg playing the move file and
// of the leg playing the hold file, and the length of its frame phase.
struct KickKind
{
    const char* name;
    std::function<std::unique_ptr<Action>(const std::string&)> make;
    const char* movingLeg;
    const char* holdingLeg;
    // True only for KickRight45, the one kick whose readiness depends on an arm roll.
    bool testsArmRoll;
    // The number of frame calls before the fix call: 20 for the 45 kinds, and 31 for the 90 kinds,
    // one more than the 30 frames in 180 tokens.
    int endCycle;
};

// PrintToStringParamName turns this name into each test's suffix.
std::ostream& operator<<(std::ostream& os, const KickKind& k) { return os << k.name; }

template <class K>
std::function<std::unique_ptr<Action>(const std::string&)> factory()
{
    // Each call builds a new, independent kick from the given folder.
    return [](const std::string& dir) { return std::make_unique<K>(dir); };
}

const KickKind kLeft45{"KickLeft45", factory<KickLeft45>(), "rle", "lle", false, 20};
const KickKind kRight45{"KickRight45", factory<KickRight45>(), "lle", "rle", true, 20};
const KickKind kLeft90{"KickLeft90", factory<KickLeft90>(), "lle", "rle", false, 31};
const KickKind kRight90{"KickRight90", factory<KickRight90>(), "rle", "lle", false, 31};

// Frame k is move tokens 6k to 6k+5 on the moving leg's joints 1 to 6, then the hold tokens of the
// same indices on the holding leg; e.g. frame 1 of KickLeft45 starts "(rle1 106.50)" and ends
// "(lle6 511.0)".
std::string expectedFrame(const KickKind& kind, int k)
{
    std::string out;
    for (int j = 1; j <= 6; ++j) out += "(" + std::string(kind.movingLeg) + std::to_string(j) + " " + moveToken(6 * k + j - 1) + ")";
    for (int j = 1; j <= 6; ++j) out += "(" + std::string(kind.holdingLeg) + std::to_string(j) + " " + holdToken(6 * k + j - 1) + ")";
    return out;
}

// The value of the second command of an effector (the reset speed of resetJointShoot).
double secondValue(const std::string& text, const std::string& effector)
{
    const std::string key = "(" + effector + " ";
    const std::size_t first = text.find(key);
    // The search resumes just past the first match, so in a settle text the first hit is the fix
    // command and the second is the reset command.
    const std::size_t second = text.find(key, first + 1);
    // Parsing starts after the key and stops at the closing parenthesis, e.g. "(lle3 -1.9)" gives
    // -1.9.
    std::istringstream in(text.substr(second + key.size()));
    double value = 0;
    in >> value;
    return value;
}

class AngledKickTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Deleting the shared world model first gives each test fresh joint angles, whatever an
        // earlier test set.
        WorldModel::deleteT();
        wm = WorldModel::instance();
        // 180 tokens per file make 30 frames of six.
        for (const KickKind* kind : {&kLeft45, &kRight45, &kLeft90, &kRight90}) writeFiles(kind->name, 180);
    }
    void TearDown() override { WorldModel::deleteT(); }

    void writeFiles(const std::string& name, int tokens) const
    {
        std::string move, hold;
        for (int i = 0; i < tokens; ++i)
        {
            // Move tokens are space-separated and hold tokens tab-separated, with a line end after
            // every sixth token; the frames only match if the kick reads both forms.
            move += moveToken(i) + (i % 6 == 5 ? "\n" : " ");
            hold += holdToken(i) + (i % 6 == 5 ? "\n" : "\t");
        }
        acts.write(name + "move.txt", move);
        acts.write(name + "hold.txt", hold);
    }

    void standAtPosture() const
    {
        // These are the angles the kicks wait for; without them the posture phase never ends (see
        // UnreachablePostureIsGivenUp).
        wm->setJointAngle(JID_LARM_1, -90.0);
        wm->setJointAngle(JID_RARM_1, -90.0);
        wm->setJointAngle(JID_LARM_2, 30.0);
        wm->setJointAngle(JID_RARM_2, 1.0); // the right shoulder roll stops here
        for (JointID leg : {JID_LLEG_3, JID_RLEG_3, JID_LLEG_5, JID_RLEG_5}) wm->setJointAngle(leg, 39.94);
        for (JointID leg : {JID_LLEG_4, JID_RLEG_4}) wm->setJointAngle(leg, -64.92);
    }

    // The scratch folder holding the motion files the kicks are built from.
    ScratchActs acts;
    WorldModel* wm = nullptr;
};

class AngledKickKindTest : public AngledKickTest, public testing::WithParamInterface<KickKind>
{
};

TEST_P(AngledKickKindTest, WholeKick)
{
    const KickKind& kind = GetParam();
    std::unique_ptr<Action> kick = kind.make(acts.dir());
    standAtPosture();
    // The joints are already in place, yet this call still sends the posture text; frames start on
    // the next call.
    const std::string posture = kick->execute("");
    EXPECT_EQ(posture.substr(0, fixText().size()), fixText());
    EXPECT_EQ(commandCount(posture), kPostureCommands);
    // Steps past 29 repeat the last frame; only the 90 kinds reach that, at step 30.
    for (int step = 0; step < kind.endCycle; ++step)
        ASSERT_EQ(kick->execute(""), expectedFrame(kind, std::min(step, 29))) << "step " << step;
    // The call after the last frame sends the fix text alone.
    EXPECT_EQ(kick->execute("normal"), fixText());
    for (int step = kind.endCycle + 1; step < kind.endCycle + 10; ++step)
    {
        const std::string settle = kick->execute("");
        ASSERT_EQ(commandCount(settle), kSettleCommands) << "step " << step;
        // The lle3 reset speed is minus its angle over the step number, e.g. for a 45 kind step 21
        // gives -39.94 / 21 ≈ -1.90190.
        EXPECT_NEAR(secondValue(settle, "lle3"), -39.94 / step, 1e-5) << "step " << step;
    }
    // Two silent calls end the kick; the third call starts a new posture phase, and since the
    // joints are still in place the fourth plays frame 0.
    EXPECT_EQ(kick->execute(""), "");
    EXPECT_EQ(kick->execute(""), "");
    EXPECT_EQ(commandCount(kick->execute("")), kPostureCommands);
    EXPECT_EQ(kick->execute(""), expectedFrame(kind, 0)); // the next kick starts at frame 0
}

TEST_P(AngledKickKindTest, ShortTokenFilesNeverEndTheKickEarly)
{
    const KickKind& kind = GetParam();
    // With only ten tokens, frame 0 is complete and frame 1 has just four of its six hold tokens.
    writeFiles(kind.name, 10);
    testing::internal::CaptureStderr();
    std::unique_ptr<Action> kick = kind.make(acts.dir());
    const std::string err = testing::internal::GetCapturedStderr();
    // The kick names each short file on stderr when it is built.
    EXPECT_NE(err.find(std::string(kind.name) + "move.txt"), std::string::npos) << err;
    EXPECT_NE(err.find(std::string(kind.name) + "hold.txt"), std::string::npos) << err;
    standAtPosture();
    kick->execute("");
    EXPECT_EQ(kick->execute(""), expectedFrame(kind, 0));
    const std::string frame1 = kick->execute("");
    // Hold token 9 is the last one, so joint 4 gets "509.0" and joint 5, which has no token, is
    // sent as 0.
    EXPECT_NE(frame1.find(std::string("(") + kind.holdingLeg + "4 509.0)(" + kind.holdingLeg + "5 0)"),
              std::string::npos)
        << frame1;
    // Missing tokens do not shorten the kick: every call up to the end of the settle phase still
    // sends text.
    for (int step = 2; step < kind.endCycle + 10; ++step) ASSERT_NE(kick->execute(""), "") << "step " << step;
    EXPECT_EQ(kick->execute(""), "");
}

// Tokens after the 180 used are ignored: a move file of 120 frames of
// 17-digit numbers with CRLF line ends loads silently and its leg moves.
TEST_P(AngledKickKindTest, MoveFileLongerThanTheKickLoadsAndMoves)
{
    const KickKind& kind = GetParam();
    std::string text;
    for (int k = 0; k < 120; ++k)
    {
        // Each token is 17 digits ending in its joint number; the tokens are joined by spaces and
        // each line ends with CRLF.
        for (int j = 1; j <= 6; ++j) text += "-0.1234567890123456" + std::to_string(j) + (j < 6 ? " " : "\r\n");
    }
    // Guards the length of the built text: 720 tokens, against the 180 a kick reads.
    ASSERT_GT(text.size(), 180u * 65u);
    acts.write(std::string(kind.name) + "move.txt", text);
    testing::internal::CaptureStderr();
    std::unique_ptr<Action> kick = kind.make(acts.dir());
    // Neither the extra tokens nor the CRLF line ends draw a report.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    standAtPosture();
    kick->execute("");
    std::string expected;
    for (int j = 1; j <= 6; ++j)
        expected +=
            "(" + std::string(kind.movingLeg) + std::to_string(j) + " -0.1234567890123456" + std::to_string(j) + ")";
    // The holding leg still plays the default hold file written in SetUp.
    for (int j = 1; j <= 6; ++j)
        expected += "(" + std::string(kind.holdingLeg) + std::to_string(j) + " " + holdToken(j - 1) + ")";
    // The long tokens arrive digit for digit, without the carriage return.
    EXPECT_EQ(kick->execute(""), expected);
}

TEST_P(AngledKickKindTest, UnreachablePostureIsGivenUp)
{
    const KickKind& kind = GetParam();
    std::unique_ptr<Action> kick = kind.make(acts.dir());
    // The angles of a fresh world model never match the posture, so all 100 calls send posture
    // commands.
    for (int call = 1; call <= 100; ++call) ASSERT_EQ(commandCount(kick->execute("")), kPostureCommands);
    testing::internal::CaptureStderr();
    // The 101st call gives up: it sends nothing and writes one stderr line naming the kick.
    EXPECT_EQ(kick->execute(""), "");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(kind.name), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // A new attempt that reaches the posture in its 100th call kicks.
    for (int call = 1; call < 100; ++call) ASSERT_EQ(commandCount(kick->execute("")), kPostureCommands);
    standAtPosture();
    // The 100th call of the new attempt finds the posture, so the limit counts per attempt; the
    // posture text is still sent once more.
    EXPECT_EQ(commandCount(kick->execute("")), kPostureCommands);
    EXPECT_EQ(kick->execute(""), expectedFrame(kind, 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AngledKickKindTest, testing::Values(kLeft45, kRight45, kLeft90, kRight90),
                         testing::PrintToStringParamName());

struct ArmCase
{
    const KickKind* kind;
    JointID arm;
    double armRoll;
    // Whether the second call plays a 12-command frame rather than the posture text again.
    bool ready;
};

std::ostream& operator<<(std::ostream& os, const ArmCase& c)
{
    // The angle becomes a name-safe suffix: '.' turns to '_' and '-' to 'm', cut two digits after
    // the point; e.g. -60.0 prints "m60_000000" and is cut to "m60_00".
    std::string angle = std::to_string(c.armRoll);
    for (char& ch : angle)
        if (ch == '.') ch = '_';
        else if (ch == '-') ch = 'm';
    return os << c.kind->name << (c.arm == JID_LARM_2 ? "Left" : "Right") << "ArmRoll"
              << angle.substr(0, angle.find('_') + 3);
}

class AngledKickArmTest : public AngledKickTest, public testing::WithParamInterface<ArmCase>
{
};

// Only KickRight45 tests an arm roll, and only the left arm's: the right
// shoulder roll stops at 1 degree and never reaches the +30 target.
TEST_P(AngledKickArmTest, OnlyKickRight45TestsTheArmRollItCanReach)
{
    const ArmCase& c = GetParam();
    std::unique_ptr<Action> kick = c.kind->make(acts.dir());
    standAtPosture();
    // One arm roll is overridden after the posture is set, so only this angle decides readiness.
    wm->setJointAngle(c.arm, c.armRoll);
    kick->execute("");
    EXPECT_EQ(commandCount(kick->execute("")), c.ready ? 12 : kPostureCommands);
}

// For KickRight45 the left arm roll must lie strictly between 20 and 40: both ends fail, while
// 20.01 and 39.99 pass. The right arm roll, and the arm rolls given to every other kick, do not
// stop it.
INSTANTIATE_TEST_SUITE_P(
    Arms, AngledKickArmTest,
    testing::Values(ArmCase{&kRight45, JID_LARM_2, 20.0, false}, ArmCase{&kRight45, JID_LARM_2, 40.0, false},
                    ArmCase{&kRight45, JID_LARM_2, 20.01, true}, ArmCase{&kRight45, JID_LARM_2, 39.99, true},
                    ArmCase{&kRight45, JID_RARM_2, 1.0, true}, ArmCase{&kRight45, JID_RARM_2, -60.0, true},
                    ArmCase{&kLeft45, JID_LARM_2, 1.0, true}, ArmCase{&kLeft90, JID_LARM_2, -30.0, true},
                    ArmCase{&kRight90, JID_RARM_2, 90.0, true}),
    testing::PrintToStringParamName());

TEST_F(AngledKickTest, EachKickKeepsItsOwnProgress)
{
    const KickKind* kinds[] = {&kLeft45, &kRight45, &kLeft90, &kRight90};
    std::unique_ptr<Action> kicks[4];
    for (int i = 0; i < 4; ++i) kicks[i] = kinds[i]->make(acts.dir());
    standAtPosture();
    // Kick i reaches its posture and plays i + 1 frames, the kicks interleaved.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(commandCount(kicks[i]->execute("")), kPostureCommands);
    // Round r plays frame r on kicks r to 3 only, so kick i has played frames 0 to i by the end.
    for (int round = 0; round < 4; ++round)
        for (int i = round; i < 4; ++i) ASSERT_EQ(kicks[i]->execute(""), expectedFrame(*kinds[i], round));
    // Each kick continues at its own next frame, e.g. kick 2 at frame 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kicks[i]->execute(""), expectedFrame(*kinds[i], i + 1)) << kinds[i]->name;
}

} // namespace
