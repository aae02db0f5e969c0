/*
 * Tests Say's team messages, which turn numbers, distances and times into codes of 0 to 88 and
 * write each code as a character through Types' encoding map. encodeAs sets up a fresh WorldModel
 * as the sender and asks Say for its encoded message; receiver sets up a fresh WorldModel as
 * player 1, and hear hands it a message and has Say decode it. A message starts with '|' for
 * standing or '~' for fallen, followed by the sender's number, a form code (0 for positions, 1 for
 * the ball distance) and that form's codes. Say and WorldModel are singletons, so SetUp and
 * TearDown delete both.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Actions/Say.h"
#include "WorldModel/WorldModel.h"

namespace {

// One fraction code: 89 codes split each unit into steps of 1/89.
constexpr double kStep = 1.0 / 89;

// at() throws for a code that has no character, so a bad code in a test fails loudly.
std::string chars(const std::vector<int>& codes)
{
    std::string s;
    for (int c : codes) s += Types::instance()->mEncodingMap.at(c);
    return s;
}

::testing::AssertionResult allInTable(const std::string& msg)
{
    const TDecodingMap& table = Types::instance()->mDecodingMap;
    for (std::size_t i = 0; i < msg.size(); ++i)
        if (table.count(msg[i]) == 0)
            return ::testing::AssertionFailure()
                   << "byte " << static_cast<int>(static_cast<unsigned char>(msg[i])) << " at " << i << " in \""
                   << msg << "\"";
    return ::testing::AssertionSuccess();
}

// By default player 2 at time 100, with its own fix and the ball fix both taken at that time.
struct Sender
{
    int unum = 2;
    salt::Vector3f pos;
    double fixTime = 100.0;
    salt::Vector3f ball;
    double ballFixTime = 100.0;
    bool fallen = false;
    double now = 100.0;
};

class SayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Say::deleteT();
        WorldModel::deleteT();
    }
    void TearDown() override { SetUp(); }

    static std::string encodeAs(const Sender& s)
    {
        // The WorldModel is rebuilt for each message, while the Say singleton stays.
        WorldModel::deleteT();
        WorldModel& wm = *WorldModel::instance();
        wm.setNum(s.unum);
        wm.setServerTime(s.now);
        wm.setMyPos(s.pos);
        wm.mutableObjectVision(wm.getMyObject()).timeLastLocalized = s.fixTime;
        wm.mutableObjectVision(BALL).globalPos = s.ball;
        wm.mutableObjectVision(BALL).timeLastLocalized = s.ballFixTime;
        wm.setIsObjectFallDown(wm.getMyObject(), s.fallen);
        return Say::instance()->getSayMsgEncoded();
    }

    // A fresh receiver, number 1, localised now, that hears msg.
    static WorldModel& receiver(double now = 100.02)
    {
        // The receiver's own fix is taken at the current time, so its confidence is high enough
        // for it to accept messages.
        WorldModel::deleteT();
        WorldModel& wm = *WorldModel::instance();
        wm.setNum(1);
        wm.setServerTime(now);
        wm.mutableObjectVision(TEAMMATE_1).timeLastLocalized = now;
        return wm;
    }

    static void hear(WorldModel& wm, const std::string& msg)
    {
        // The message is stamped with the receiver's current server time.
        wm.setCommunicationString(msg, wm.getServerTime());
        Say::instance()->getSayMsgDecoded();
    }
};

TEST_F(SayTest, SpeakerFromTheRotaSlotOfTheTimeNobodyForNaN)
{
    // 12.34 and 12.38 fall in adjacent slots; a float time lands in the same slot as the double,
    // and NaN has no speaker.
    EXPECT_EQ(Say::speakerAt(12.34), TEAMMATE_1);
    EXPECT_EQ(Say::speakerAt(12.38), TEAMMATE_2);
    EXPECT_EQ(Say::speakerAt(static_cast<float>(12.34)), TEAMMATE_1);
    EXPECT_EQ(Say::speakerAt(std::numeric_limits<double>::quiet_NaN()), OBJECT_MAX);
}

TEST_F(SayTest, ExactlyOneSpeakerPerCycleTwoCyclesInARow)
{
    WorldModel& wm = *WorldModel::instance();
    int runLength = 0;
    Object last = OBJECT_MAX;
    for (int cycle = 0; cycle < 1000; ++cycle)
    {
        // Float times, as in the float check of speakerAt, stepping 0.02 s a cycle.
        wm.setServerTime(static_cast<float>(0.36 + 0.02 * cycle));
        int speakers = 0;
        Object speaker = OBJECT_MAX;
        for (int unum = 1; unum <= 11; ++unum)
        {
            wm.setNum(unum);
            // Players that are not speaking get an empty string; the speaker's text is "(say ", a
            // body of table characters and ")".
            const std::string say = Say::instance()->mergeSayMsg();
            if (say.empty()) continue;
            ++speakers;
            speaker = wm.getMyObject();
            ASSERT_EQ(say.compare(0, 5, "(say "), 0) << say;
            ASSERT_EQ(say.back(), ')');
            ASSERT_TRUE(allInTable(say.substr(5, say.size() - 6)));
        }
        ASSERT_EQ(speakers, 1) << "cycle " << cycle;
        runLength = speaker == last ? runLength + 1 : 1;
        // Changes in the first two cycles are not checked; after that a new speaker must be the
        // next number, with 11 wrapping to 1.
        if (speaker != last && cycle > 1)
        {
            ASSERT_EQ(speaker, last == TEAMMATE_11 ? TEAMMATE_1 : last + 1);
        }
        ASSERT_LE(runLength, 2) << "cycle " << cycle;
        last = speaker;
    }
}

TEST_F(SayTest, PositionFormLayout)
{
    Sender s;
    s.pos = salt::Vector3f(-3.25f, 0.5f, 0.55f);
    // The fix is at the current time, so the position form is chosen.
    s.fixTime = static_cast<float>(100.02);
    s.now = s.fixTime;
    s.ball = salt::Vector3f(1.0f, -2.5f, 0.0f);
    s.ballFixTime = 99.5;
    const std::string msg = encodeAs(s);
    // -3.25: 3 + 44, round(0.25 * 89); 0.5: 0, round(44.5); 100.02 + 0.001: 89 + 11 + 1/89.
    EXPECT_EQ(msg, "|" + chars({2, 0, 47, 22, 0, 45, 1, 11, 1, 1, 0, 46, 45, 1, 10, 44}));
    EXPECT_TRUE(allInTable(msg));
    s.fallen = true;
    // Being fallen changes only the leading '|' into '~'.
    EXPECT_EQ(encodeAs(s)[0], '~');
}

TEST_F(SayTest, BallFormWhenTheOwnFixIsOldAndTheBallSeenNow)
{
    Sender s;
    // With a stale own fix and the ball seen now, form 1 carries 3.999 as 3 and 88 (0.999 x 89
    // truncated) and the time 100 as 1, 11, 0.
    s.fixTime = 99.92;  // four cycles old
    encodeAs(s);
    WorldModel& wm = *WorldModel::instance();
    VisionSense ball;
    ball.distance = 3.999;
    ball.theta = ball.phi = 0;
    wm.setObjectVision(BALL, ball);
    const std::string msg = Say::instance()->getSayMsgEncoded();
    EXPECT_EQ(msg, "|" + chars({2, 1, 3, 88, 1, 11, 0}));
    EXPECT_TRUE(allInTable(msg));

    WorldModel& rx = receiver();
    hear(rx, msg);
    // The decoded distance is 3 + 88/89, less than the 3.999 sent, because encoding truncates.
    EXPECT_NEAR(rx.getSayDisanceToBallInfo(TEAMMATE_2).distance, 3 + 88 * kStep, 1e-9);
    EXPECT_NEAR(rx.getSayDisanceToBallInfo(TEAMMATE_2).seeTime, 100.0, kStep);
}

TEST_F(SayTest, FormChoiceBoundaries)
{
    Sender s;
    s.fixTime = 99.94;  // three cycles old: confidence 9.94 is above the float 9.94
    encodeAs(s);
    VisionSense ball;
    ball.distance = 2;
    ball.theta = ball.phi = 0;
    WorldModel::instance()->setObjectVision(BALL, ball);
    // Three cycles old is still fresh enough for the position form.
    EXPECT_EQ(Say::instance()->getSayMsgEncoded().size(), Say::kPositionFormLength);

    s.fixTime = 90.0;  // old fix, but the ball was last seen a cycle ago
    encodeAs(s);
    // The ball is seen at 99.98 and the clock then moves to 100, so the ball is one cycle old;
    // with that, the position form is still chosen despite the old fix.
    WorldModel::instance()->setServerTime(99.98);
    WorldModel::instance()->setObjectVision(BALL, ball);
    WorldModel::instance()->setServerTime(100.0);
    EXPECT_EQ(Say::instance()->getSayMsgEncoded().size(), Say::kPositionFormLength);
}

TEST_F(SayTest, RoundTripsOverPositionsAndTimes)
{
    // Coordinates up to ±43.9, next to the clamp, and values such as ±0.004 that round to code 0,
    // over times from below one high-order code (89 s) up to 7000.5 s.
    const float coords[] = {-43.9f, -20.37f, -3.25f, -0.3f, -0.004f, 0.0f, 0.004f, 0.5f, 7.77f, 14.99f, 43.9f};
    const double times[] = {0.04, 1.37, 88.99, 89.0, 100.02, 599.98, 7000.5};
    for (float x : coords)
        for (double t : times)
        {
            const float y = -x / 2;
            Sender s;
            s.unum = 5;
            s.pos = salt::Vector3f(x, y, 0.55f);
            // The ball takes the sender's coordinates swapped, so mixing up x and y shows as an
            // error.
            s.ball = salt::Vector3f(y, x, 0.04f);
            s.fixTime = s.now = t;
            s.ballFixTime = t - 0.02;
            const std::string msg = encodeAs(s);
            ASSERT_EQ(msg.size(), Say::kPositionFormLength);
            ASSERT_TRUE(allInTable(msg));
            WorldModel& rx = receiver(t + 0.02);
            hear(rx, msg);
            const VisionSense mate = rx.getObjectVision(TEAMMATE_5);
            const VisionSense ball = rx.getObjectVision(BALL);
            const std::string where = "x " + std::to_string(x) + " t " + std::to_string(t);
            // Coordinate fractions are rounded, so decoded values are within half a step; z is
            // always decoded as 0.
            EXPECT_NEAR(mate.globalPos.x(), x, kStep / 2 + 1e-5) << where;
            EXPECT_NEAR(mate.globalPos.y(), y, kStep / 2 + 1e-5) << where;
            EXPECT_EQ(mate.globalPos.z(), 0.0f);
            EXPECT_NEAR(ball.globalPos.x(), y, kStep / 2 + 1e-5) << where;
            EXPECT_NEAR(ball.globalPos.y(), x, kStep / 2 + 1e-5) << where;
            // Times are sent with 0.001 added and then truncated to 1/89, so the decoded time lies
            // above t - 1/89 and at most t + 0.001.
            EXPECT_LE(mate.timeLastLocalized, t + 0.001 + 1e-6) << where;
            EXPECT_GT(mate.timeLastLocalized, t - kStep) << where;
            EXPECT_LE(ball.timeLastLocalized, t - 0.02 + 0.001 + 1e-6) << where;
            EXPECT_GT(ball.timeLastLocalized, t - 0.02 - kStep) << where;
        }
}

// A value, the codes it must give and the value those codes decode to.
struct NumberCase
{
    const char* name;
    double v;
    int whole, frac;
    double decoded;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.name; }

class NumberCodes : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberCodes, ClampAndCarry)
{
    int whole = -1, frac = -1;
    Say::encodeNumber(GetParam().v, whole, frac);
    EXPECT_EQ(whole, GetParam().whole);
    EXPECT_EQ(frac, GetParam().frac);
    EXPECT_NEAR(Say::decodeNumber(whole, frac), GetParam().decoded, 1e-5);
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, NumberCodes, ::testing::Values(
    NumberCase{"MinusPointThree", -0.3, 44, 27, -(27 * kStep)},
    NumberCase{"Half", 0.5, 0, 45, 45 * kStep},
    NumberCase{"CarryPositive", 3.995, 4, 0, 4.0},
    NumberCase{"CarryNegative", -3.999, 48, 0, -4.0},
    NumberCase{"TinyNegativeIsZero", -0.001, 44, 0, 0.0},
    NumberCase{"LargestThatFits", 43.98, 43, 87, 43 + 87 * kStep},
    NumberCase{"FortyFourClamped", 44.0, 43, 88, 43 + 88 * kStep},
    NumberCase{"FiftyClamped", 50.0, 43, 88, 43 + 88 * kStep},
    NumberCase{"MinusFiftyClamped", -50.0, 87, 88, -(43 + 88 * kStep)},
    NumberCase{"NeverMeasured", -1000.0, 87, 88, -(43 + 88 * kStep)},
    NumberCase{"Infinity", kInf, 43, 88, 43 + 88 * kStep},
    NumberCase{"NaNIsZero", kNaN, 0, 0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SayCodes, DistanceTruncatesAndClamps)
{
    // Distance fractions are truncated: 12.5 gives 44, since 44.5 is cut down; negative distances
    // and NaN give 0 and 0.
    struct { double d; int whole, frac; } cases[] = {
        {3.999, 3, 88}, {0.0, 0, 0}, {12.5, 12, 44}, {-1.0, 0, 0}, {kNaN, 0, 0}, {88.5, 88, 44}};
    for (const auto& c : cases)
    {
        int whole = -1, frac = -1;
        Say::encodeDistance(c.d, whole, frac);
        EXPECT_EQ(whole, c.whole) << c.d;
        EXPECT_EQ(frac, c.frac) << c.d;
    }
    // 89 and above clamp to a whole part of 88, and the fraction may be 87 or 88.
    for (double d : {89.0, 1000.0, kInf})
    {
        int whole = -1, frac = -1;
        Say::encodeDistance(d, whole, frac);
        EXPECT_EQ(whole, 88) << d;
        EXPECT_GE(frac, 87) << d;
        EXPECT_LE(frac, 88) << d;
    }
}

TEST(SayCodes, TimeCodes)
{
    // A time is codes[0] x 89 + codes[1] + codes[2] / 89, after 0.001 is added: 88.999 becomes
    // 89.0, which is 1, 0, 0, and 0.5 becomes 0.501 x 89 = 44.6, which is truncated to 44.
    // Negative times and NaN give zeros, and the largest time that fits is 88 x 89 + 88 = 7920 and
    // 88/89; larger times clamp to 88, 88, 88.
    struct { double t; int c0, c1, c2; } cases[] = {
        {100.02, 1, 11, 1},  {88.999, 1, 0, 0},   {0.5, 0, 0, 44},      {-1000.0, 0, 0, 0},
        {-0.01, 0, 0, 0},    {kNaN, 0, 0, 0},     {7920.98, 88, 88, 87}, {7921.0, 88, 88, 88},
        {1e9, 88, 88, 88}};
    for (const auto& c : cases)
    {
        int codes[3] = {-1, -1, -1};
        Say::encodeTime(c.t, codes);
        EXPECT_EQ(codes[0], c.c0) << c.t;
        EXPECT_EQ(codes[1], c.c1) << c.t;
        EXPECT_EQ(codes[2], c.c2) << c.t;
    }
    const int codes[3] = {1, 11, 1};
    EXPECT_NEAR(Say::decodeTime(codes), 100 + kStep, 1e-12);
}

// A valid position message from number 3, fallen, at (2, 3) fixed at 100.
std::string validFromThree()
{
    // Codes: number 3, form 0, own position 2,0 and 3,0, time 1,11,0, ball position 5,0 and 6,0,
    // and ball time 1,11,0.
    return "~" + chars({3, 0, 2, 0, 3, 0, 1, 11, 0, 5, 0, 6, 0, 1, 11, 0});
}

struct RejectCase
{
    const char* name;
    std::string msg;
};

std::ostream& operator<<(std::ostream& os, const RejectCase& c) { return os << c.name; }

class Rejections : public SayTest, public ::testing::WithParamInterface<RejectCase> {};

// No fall flag but that of `spared` set, no distance to the ball heard, and
// number 3 and the ball where they were before.
void expectNothingElseTaken(const WorldModel& rx, const VisionSense& mateBefore, const VisionSense& ballBefore,
                            Object spared)
{
    for (int o = TEAMMATE_1; o <= TEAMMATE_11; ++o)
    {
        if (o != spared)
        {
            EXPECT_FALSE(rx.getIsObjectFallDown(static_cast<Object>(o))) << o;
        }
        EXPECT_EQ(rx.getSayDisanceToBallInfo(static_cast<Object>(o)).seeTime, -1000) << o;
    }
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).globalPos, mateBefore.globalPos);
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).timeLastLocalized, mateBefore.timeLastLocalized);
    EXPECT_EQ(rx.getObjectVision(BALL).globalPos, ballBefore.globalPos);
    EXPECT_EQ(rx.getObjectVision(BALL).timeLastLocalized, ballBefore.timeLastLocalized);
}

TEST_P(Rejections, ChangeNothing)
{
    WorldModel& rx = receiver();
    const VisionSense mateBefore = rx.getObjectVision(TEAMMATE_3);
    const VisionSense ballBefore = rx.getObjectVision(BALL);
    ::testing::internal::CaptureStdout();
    hear(rx, GetParam().msg);
    const std::string out = ::testing::internal::GetCapturedStdout();
    expectNothingElseTaken(rx, mateBefore, ballBefore, OBJECT_MAX);
    EXPECT_EQ(out, "");
}

// Returns a copy of msg with the byte at `at` replaced.
std::string with(std::string msg, std::size_t at, char c)
{
    msg[at] = c;
    return msg;
}

// A full position message is 17 characters and a ball message 7, so the short cases are one
// character too short; index 16 is the last byte. Sender numbers outside 1 to 11, and the
// receiver's own number 1, are rejected.
INSTANTIATE_TEST_SUITE_P(Messages, Rejections, ::testing::Values(
    RejectCase{"Empty", ""},
    RejectCase{"OtherTeamsText", "abc"},
    RejectCase{"OtherTeamsTextWithOurFlag", "|hello world"},
    RejectCase{"FlagOnly", "|"},
    RejectCase{"NoFlag", with(validFromThree(), 0, '!')},
    RejectCase{"PositionFormShort", validFromThree().substr(0, 16)},
    RejectCase{"BallFormShort", "~" + chars({3, 1, 2, 0, 1, 11})},
    RejectCase{"BlankInside", with(validFromThree(), 5, ' ')},
    RejectCase{"ParenthesisAtEnd", with(validFromThree(), 16, '(')},
    RejectCase{"NonAsciiByte", with(validFromThree(), 9, '\x8A')},
    RejectCase{"UnumZero", with(validFromThree(), 1, Types::instance()->mEncodingMap.at(0))},
    RejectCase{"UnumTwelve", with(validFromThree(), 1, Types::instance()->mEncodingMap.at(12))},
    RejectCase{"OwnUnum", with(validFromThree(), 1, Types::instance()->mEncodingMap.at(1))}),
    [](const auto& info) { return std::string(info.param.name); });

// A message of an unknown form from number 3: its fall flag is taken (the
// receiver held the opposite one before), an error line is printed, and
// nothing else changes.
struct UnknownFormCase
{
    const char* name;
    std::string msg;
    bool fallen;
};

std::ostream& operator<<(std::ostream& os, const UnknownFormCase& c) { return os << c.name; }

class UnknownForm : public SayTest, public ::testing::WithParamInterface<UnknownFormCase> {};

// The fall flag is applied before the form is checked, so it changes even though the rest of the
// message is dropped and the error line is printed.
TEST_P(UnknownForm, SetsTheFallFlagFirstThenReportsTheError)
{
    WorldModel& rx = receiver();
    rx.setIsObjectFallDown(TEAMMATE_3, !GetParam().fallen);
    const VisionSense mateBefore = rx.getObjectVision(TEAMMATE_3);
    const VisionSense ballBefore = rx.getObjectVision(BALL);
    ::testing::internal::CaptureStdout();
    hear(rx, GetParam().msg);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Say::getSayDecoded Error\n");
    EXPECT_EQ(rx.getIsObjectFallDown(TEAMMATE_3), GetParam().fallen);
    expectNothingElseTaken(rx, mateBefore, ballBefore, TEAMMATE_3);
}

// Form code 2, and code 88 in the form position, are neither form 0 nor form 1.
INSTANTIATE_TEST_SUITE_P(Messages, UnknownForm, ::testing::Values(
    UnknownFormCase{"FormTwoFallen", with(validFromThree(), 2, Types::instance()->mEncodingMap.at(2)), true},
    UnknownFormCase{"FormTwoStanding",
                    with(with(validFromThree(), 2, Types::instance()->mEncodingMap.at(2)), 0, '|'), false},
    UnknownFormCase{"FormTwoShort", "~" + chars({3, 2}), true},
    UnknownFormCase{"LastCodeStanding", "|" + chars({3, 88}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SayTest, ValidMessageIsApplied)
{
    WorldModel& rx = receiver();
    hear(rx, validFromThree());
    // The decoded positions always have z set to 0.
    EXPECT_TRUE(rx.getIsObjectFallDown(TEAMMATE_3));
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).globalPos, salt::Vector3f(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(rx.getObjectVision(BALL).globalPos, salt::Vector3f(5.0f, 6.0f, 0.0f));
    EXPECT_NEAR(rx.getObjectVision(BALL).timeLastLocalized, 100.0, 1e-9);
    // A later standing message clears the fall flag again.
    hear(rx, with(validFromThree(), 0, '|'));
    EXPECT_FALSE(rx.getIsObjectFallDown(TEAMMATE_3));
}

TEST_F(SayTest, ShortBallFormAsTheServerDeliversItIsApplied)
{
    WorldModel& rx = receiver();
    // Distance 2 and 44/89 is 2.5 - 0.5/89; the time codes 1, 11, 1 give 100 + 1/89.
    hear(rx, "|" + chars({4, 1, 2, 44, 1, 11, 1}));
    EXPECT_NEAR(rx.getSayDisanceToBallInfo(TEAMMATE_4).distance, 2.5 - 0.5 * kStep, 1e-9);
    EXPECT_NEAR(rx.getSayDisanceToBallInfo(TEAMMATE_4).seeTime, 100 + kStep, 1e-9);
}

TEST_F(SayTest, ReceiverBelowNinePointSevenIgnores)
{
    WorldModel& rx = receiver();
    // The receiver's time is 100.02, so a fix at 99.70 is 0.32 s old and gives confidence 9.68,
    // below the 9.7 needed; a fix at 99.74 gives 9.72, which is enough.
    rx.mutableObjectVision(TEAMMATE_1).timeLastLocalized = 99.70;  // confidence 9.68
    hear(rx, validFromThree());
    EXPECT_FALSE(rx.getIsObjectFallDown(TEAMMATE_3));
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).timeLastLocalized, -1000);
    rx.mutableObjectVision(TEAMMATE_1).timeLastLocalized = 99.74;  // confidence 9.72
    hear(rx, validFromThree());
    EXPECT_TRUE(rx.getIsObjectFallDown(TEAMMATE_3));
}

TEST_F(SayTest, OnlyStrictlyFresherPositionsReplace)
{
    const std::string msg = validFromThree();  // both stamps decode to 89 + 11 = 100
    // Only a known time older than the message's 100 is replaced; an equal or newer one is kept.
    struct { double known; bool replaced; } cases[] = {{99.98, true}, {100.0, false}, {100.02, false}};
    for (const auto& c : cases)
    {
        WorldModel& rx = receiver();
        for (Object o : {TEAMMATE_3, BALL})
        {
            rx.mutableObjectVision(o).globalPos = salt::Vector3f(-1, -1, 0);
            rx.mutableObjectVision(o).timeLastLocalized = c.known;
        }
        hear(rx, msg);
        EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).globalPos == salt::Vector3f(2, 3, 0), c.replaced) << c.known;
        EXPECT_EQ(rx.getObjectVision(BALL).globalPos == salt::Vector3f(5, 6, 0), c.replaced) << c.known;
    }
}

TEST_F(SayTest, StaleBallIsNotRebroadcastAsFresh)
{
    Sender s;
    s.unum = 3;
    s.pos = salt::Vector3f(1, 1, 0.55f);
    s.fixTime = s.now = 100.0;
    s.ball = salt::Vector3f(4, 4, 0);
    // The ball fix is five seconds older than the message, and the receiver's own ball fix at 98
    // must survive, while the sender's position is still taken.
    s.ballFixTime = 95.0;
    const std::string msg = encodeAs(s);
    WorldModel& rx = receiver(100.02);
    rx.mutableObjectVision(BALL).globalPos = salt::Vector3f(-2, 0, 0);
    rx.mutableObjectVision(BALL).timeLastLocalized = 98.0;
    hear(rx, msg);
    EXPECT_EQ(rx.getObjectVision(BALL).globalPos, salt::Vector3f(-2, 0, 0));
    EXPECT_NEAR(rx.getObjectVision(TEAMMATE_3).globalPos.x(), 1.0, 1e-6);
}

TEST_F(SayTest, NeverLocalisedPositionsAreNotTaken)
{
    Sender s;
    s.unum = 3;
    // A sender that was never localised still produces only table characters, and the receiver
    // must take none of its positions.
    s.fixTime = -1000;
    s.ball = salt::Vector3f(-1000, -1000, -1000);
    s.ballFixTime = -1000;
    const std::string msg = encodeAs(s);
    ASSERT_TRUE(allInTable(msg));
    WorldModel& rx = receiver();
    hear(rx, msg);
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_3).timeLastLocalized, -1000);
    EXPECT_EQ(rx.getObjectVision(BALL).timeLastLocalized, -1000);
    EXPECT_FALSE(rx.getIsObjectFallDown(TEAMMATE_3));
}

TEST_F(SayTest, OwnMessageChangesNothing)
{
    Sender s;
    s.unum = 1;
    s.fallen = true;
    s.pos = salt::Vector3f(3, 3, 0.55f);
    const std::string msg = encodeAs(s);
    WorldModel& rx = receiver();
    hear(rx, msg);
    // The receiver's own number means even the fall flag is ignored, and its own position keeps
    // the unset value of -1000.
    EXPECT_FALSE(rx.getIsObjectFallDown(TEAMMATE_1));
    EXPECT_EQ(rx.getObjectVision(TEAMMATE_1).globalPos, salt::Vector3f(-1000, -1000, -1000));
}

} // namespace
