// The motion bench: its mode lines, and the program against a scripted server.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "Actions/ActionSwitchMechanism.h"
#include "Actions/HeadAction.h"
#include "Actions/KeyFrameMotions.h"
#include "Actions/Say.h"
#include "MotionBench.h"
#include "MotionRequest.h"
#include "WorldModel/WorldModel.h"
#include "support/PlayerProcess.h"
#include "support/PlayerTexts.h"
#include "support/ScriptedServer.h"

namespace {

// The first command text of a key-frame motion, as the action switch sends it.
template <class Motion>
std::string firstStep()
{
    // A fresh motion is built for each call, so execute("") yields its very first step and nothing
    // carries over from earlier calls.
    Motion motion;
    return motion.execute("");
}

// One row of accepted input: the line and the request fields it must produce.
struct GoodLine
{
    const char* line;
    MotionRequest::Kind kind;
    int number;      // action type, walk type or kick type
    double speed;    // walk speed
    // Only compared for kick requests; the other rows hold true.
    bool leftHold;
    // Expected true exactly for lines with the "g+" prefix.
    bool getUp;
};

std::ostream& operator<<(std::ostream& os, const GoodLine& c) { return os << c.line; }

class MotionRequestGood : public ::testing::TestWithParam<GoodLine> {};

TEST_P(MotionRequestGood, Parses)
{
    const GoodLine& c = GetParam();
    MotionRequest r;
    std::string error;
    ASSERT_TRUE(MotionRequest::parse(c.line, r, error)) << error;
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.getUpWhenDown, c.getUp);
    // Only the fields of the parsed kind are compared; a RAW row checks nothing beyond the kind
    // and the get-up flag.
    switch (c.kind)
    {
    case MotionRequest::ACT: EXPECT_EQ(r.action, c.number); break;
    case MotionRequest::OMNI:
        EXPECT_EQ(r.walk.walkType, c.number);
        EXPECT_DOUBLE_EQ(r.walk.maxSpeed, c.speed);
        // relTheta must keep the value of a default WalkOmniPara, because the line gives no turn.
        EXPECT_DOUBLE_EQ(r.walk.relTheta, WalkOmniPara().relTheta);
        break;
    case MotionRequest::KICK_REQUEST:
        EXPECT_EQ(r.kickType, c.number);
        EXPECT_EQ(r.leftHold, c.leftHold);
        break;
    case MotionRequest::RAW: break;
    }
}

// The rows show that a trailing newline, space or CRLF is accepted, and that "kick:2:0" maps index
// 2 to KICK_TYPE_3 with hold 0 as leftHold false.
INSTANTIATE_TEST_SUITE_P(Table, MotionRequestGood, ::testing::Values(
    GoodLine{"act:42", MotionRequest::ACT, WAIT, 0, true, false},
    GoodLine{"act:1\n", MotionRequest::ACT, DIVE_FRONT, 0, true, false},
    GoodLine{"g+act:42", MotionRequest::ACT, WAIT, 0, true, true},
    GoodLine{"omni:1:1.0", MotionRequest::OMNI, WALK_OMNI_FORWARD, 1.0, true, false},
    GoodLine{"omni:8:0.5 \r\n", MotionRequest::OMNI, WALK_OMNI_WAIT, 0.5, true, false},
    GoodLine{"g+omni:2:0.4", MotionRequest::OMNI, WALK_OMNI_BACKWARD, 0.4, true, true},
    GoodLine{"kick:0:1", MotionRequest::KICK_REQUEST, KICK_TYPE_1, 0, true, false},
    GoodLine{"kick:2:0", MotionRequest::KICK_REQUEST, KICK_TYPE_3, 0, false, false}));

TEST(MotionRequest, RawTextIsKeptWithItsColons)
{
    MotionRequest r;
    std::string error;
    // Everything after the first "raw:" is kept, including the colon inside "a:b"; only the
    // trailing newline is dropped.
    ASSERT_TRUE(MotionRequest::parse("raw:(lle3 6)(say a:b)\n", r, error));
    EXPECT_EQ(r.kind, MotionRequest::RAW);
    EXPECT_EQ(r.raw, "(lle3 6)(say a:b)");
}

class MotionRequestBad : public ::testing::TestWithParam<const char*> {};

TEST_P(MotionRequestBad, IsRefusedAndLeavesTheRequest)
{
    MotionRequest r;
    // STEP is a marker: it must survive a refused line, so parse may not leave partial results in
    // the request.
    r.action = STEP;
    std::string error;
    EXPECT_FALSE(MotionRequest::parse(GetParam(), r, error));
    // Every refusal must come with a message.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(r.action, STEP);
}

// The cases cover an empty line, an unknown keyword, missing, extra and non-numeric fields, values
// out of range (act 43 or -1, omni 0 or 9, speed 0, 1.5, nan or inf, kick 3, hold 2), overflow and
// a doubled prefix.
INSTANTIATE_TEST_SUITE_P(Table, MotionRequestBad, ::testing::Values(
    "", "walk:1:1.0", "act:", "act:0", "act:43", "act:-1", "act:4x", "act:99999999999999999999",
    "omni:0:1.0", "omni:9:1.0", "omni:1", "omni:1:0", "omni:1:1.5", "omni:1:nan", "omni:1:inf",
    "omni:1:1.0:3", "kick:3:1", "kick:0:2", "kick:0", "kick:0:1:0", "raw:", "g+", "g+g+act:42"),
    [](const auto& info) { return "Line" + std::to_string(info.index); });

// A fresh mode file in the test's temporary folder holding one line; empty
// when none could be made.
std::string modeFileWith(const std::string& line)
{
    // mkstemp replaces the trailing XXXXXX in place, so the string must be writable.
    std::string path = testing::TempDir() + "rovan-bench-mode-XXXXXX";
    const int fd = ::mkstemp(path.data());
    // An empty path tells the caller that creation failed; callers assert on it.
    if (fd < 0) return "";
    ::close(fd);
    std::ofstream(path) << line << "\n";
    return path;
}

// A switch whose table holds only the wait: other action types are bad lines.
TEST(MotionBench, ActionTypeWithoutMotionIsReportedAndAnsweredWithTheWait)
{
    const std::string path = modeFileWith("act:5");
    ASSERT_FALSE(path.empty());
    Wait wait;
    // Value-initialised, so every entry except WAIT stays null.
    ActionSwitchMechanism::MotionTable table{};
    table[WAIT] = &wait;
    ActionSwitchMechanism actions(table);
    MotionBench bench(path, actions);
    ::testing::internal::CaptureStderr();
    const std::string first = bench.command();
    bench.command();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(startsWith(first, firstStep<Wait>())) << first;
    EXPECT_NE(err.find("no motion for action type 5"), std::string::npos) << err;
    // The first newline being the last character means exactly one line was written.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported once: " << err;
    std::remove(path.c_str());
    HeadAction::deleteT();
    Say::deleteT();
    WorldModel::deleteT();
}

// Held ahead, the head gets one pan and one tilt command each, both driving
// back toward 0 whatever the action switch asked for.
TEST(MotionBench, HeadAheadReplacesTheHeadCommandsOfTheSwitch)
{
    const std::string path = modeFileWith("act:42");
    ASSERT_FALSE(path.empty());
    // Starting at pan 40 and tilt -20 means a command toward 0 must be negative for pan and
    // positive for tilt.
    WorldModel::instance()->setJointAngle(JID_HEAD_1, 40.0);
    WorldModel::instance()->setJointAngle(JID_HEAD_2, -20.0);
    Wait wait;
    ActionSwitchMechanism::MotionTable table{};
    table[WAIT] = &wait;
    ActionSwitchMechanism actions(table);
    // The third argument holds the head ahead.
    MotionBench bench(path, actions, true);
    const std::string text = bench.command();
    EXPECT_EQ(count(text, "(he1 "), 1u) << text;
    EXPECT_EQ(count(text, "(he2 "), 1u) << text;
    // The offset 5 skips "(he1 " so atof reads the angle that follows.
    const double pan = std::atof(text.c_str() + text.find("(he1 ") + 5);
    const double tilt = std::atof(text.c_str() + text.find("(he2 ") + 5);
    EXPECT_LT(pan, 0.0) << text;
    EXPECT_GT(tilt, 0.0) << text;
    std::remove(path.c_str());
    HeadAction::deleteT();
    Say::deleteT();
    WorldModel::deleteT();
}

// --- The program against a scripted server ---

const char* kStanding = "(ACC (n torso) (a 0 0 9.81))(FRP (n lf) (c 0 0 0) (f 0 0 15))(FRP (n rf) (c 0 0 0) (f 0 0 15))";
// Gravity along the y axis instead of z, with no foot-pressure readings.
const char* kLyingOnFront = "(ACC (n torso) (a 0 -9.81 0))";

// Builds one server message for a cycle: for cycle 3 the time is 10.06 and the game time 0.06, in
// PlayOn with a still gyro, followed by the given body.
std::string playOn(int cycle, const char* body)
{
    std::ostringstream m;
    m << "(time (now " << 10.0 + 0.02 * cycle << "))(GS (sl 0) (sr 0) (t " << 0.02 * cycle
      << ") (pm PlayOn))(GYR (n torso) (rt 0 0 0))" << body;
    return m.str();
}

class BenchProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string dir = testing::TempDir() + "rovan-bench-XXXXXX";
        // A failed assertion here stops the test before any file is used.
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        mDir = dir;
        mModeFile = mDir + "/mode";
    }
    void TearDown() override
    {
        // The file goes first; the directory can be removed only once it is empty.
        std::remove(mModeFile.c_str());
        std::remove(mDir.c_str());
    }

    void setMode(const std::string& line) { std::ofstream(mModeFile) << line << "\n"; }

    // Starts the bench with the mode file (or none) and reads past scene and
    // init. The fall detector fills its history from the first message.
    void start(bool withModeFile = true, const char* firstBody = kStanding)
    {
        // The overwrite flag 1 replaces any value left from earlier.
        if (withModeFile) ::setenv("MOTION_MODE_FILE", mModeFile.c_str(), 1);
        else ::unsetenv("MOTION_MODE_FILE");
        mBench.emplace("motion-bench", std::vector<std::string>{"--port", std::to_string(mServer.port()),
                                                                "--unum", "1"});
        ::unsetenv("MOTION_MODE_FILE");
        ASSERT_TRUE(mServer.accept());
        // The handshake order is fixed: the scene frame, then one server message, then init.
        ASSERT_EQ(mServer.readFrame(), "(scene rsg/agent/nao/nao.rsg)");
        mServer.sendFrame(playOn(0, firstBody));
        ASSERT_EQ(mServer.readFrame(), "(init (unum 1)(teamname Kestro3D))");
    }

    // One message in, one command out.
    std::string step(const char* body)
    {
        mServer.sendFrame(playOn(++mCycle, body));
        // "<nothing>" stands in when readFrame returns no frame.
        return mServer.readFrame().value_or("<nothing>");
    }

    std::string end()
    {
        mServer.closeClient();
        // Closing the client must let the bench exit with status 0; its stderr is then returned
        // for checking.
        EXPECT_EQ(mBench->wait(), 0);
        return mBench->err();
    }

    std::string mDir, mModeFile;
    ScriptedServer mServer;
    std::optional<PlayerProcess> mBench;
    // Pre-incremented in step(), so the first step sends cycle 1 after start's cycle 0.
    int mCycle = 0;
};

TEST_F(BenchProgram, WaitRequestAnswersTheWaitMotion)
{
    setMode("act:42");
    start();
    EXPECT_TRUE(startsWith(step(kStanding), firstStep<Wait>()));
    EXPECT_EQ(end(), "");
}

TEST_F(BenchProgram, WalkRequestAnswersTheWalkOnEveryLegJoint)
{
    setMode("omni:1:1.0");
    start();
    std::string frame;
    // Ten cycles give the walk time to start; only the last frame is checked.
    for (int i = 0; i < 10; ++i) frame = step(kStanding);
    EXPECT_FALSE(startsWith(frame, firstStep<Wait>()));
    for (const char* leg : {"(lle1 ", "(lle2 ", "(lle3 ", "(lle4 ", "(lle5 ", "(lle6 ", "(rle1 ", "(rle2 ", "(rle3 ",
                            "(rle4 ", "(rle5 ", "(rle6 "})
        EXPECT_NE(frame.find(leg), std::string::npos) << leg << " in " << frame;
    EXPECT_EQ(end(), "");
}

TEST_F(BenchProgram, GetUpFirstWhileLyingThenTheRequest)
{
    setMode("g+act:42");
    start(true, kLyingOnFront);
    // Starting with the lying message as well means the fall detector's history holds only lying.
    EXPECT_TRUE(startsWith(step(kLyingOnFront), firstStep<GetUpFront>()));
    EXPECT_EQ(end(), "");
}

TEST_F(BenchProgram, GetUpRequestIsIgnoredWhileStanding)
{
    setMode("g+act:42");
    start();
    EXPECT_TRUE(startsWith(step(kStanding), firstStep<Wait>()));
    EXPECT_EQ(end(), "");
}

TEST_F(BenchProgram, BadLineIsReportedOnceAndAnsweredWithTheWait)
{
    setMode("act:19x");
    start();
    const std::string wait = firstStep<Wait>();
    EXPECT_TRUE(startsWith(step(kStanding), wait));
    // After the bad line, each later cycle must still get a command.
    for (int i = 0; i < 3; ++i) EXPECT_NE(step(kStanding), "<nothing>");
    const std::string err = end();
    EXPECT_NE(err.find("\"act:19x\""), std::string::npos) << err;
    // The bad line is quoted in the report and appears once over four cycles.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported once: " << err;
}

TEST_F(BenchProgram, MissingModeFileMeansTheWait)
{
    // Without the environment variable there is no mode file at all.
    start(false);
    EXPECT_TRUE(startsWith(step(kStanding), firstStep<Wait>()));
    EXPECT_NE(step(kStanding), "<nothing>");
    const std::string err = end();
    EXPECT_NE(err.find("mode file"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "reported once: " << err;
}

TEST_F(BenchProgram, RawTextIsSentAsItIs)
{
    setMode("raw:(lle3 6)(rle3 6)");
    start();
    // The raw text must be the whole frame, with nothing added.
    EXPECT_EQ(step(kStanding), "(lle3 6)(rle3 6)");
    EXPECT_EQ(end(), "");
}

} // namespace
