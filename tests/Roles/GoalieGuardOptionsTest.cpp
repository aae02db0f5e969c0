/*
 * Checks that each named goalie preset of the guard options changes exactly the fields listed for
 * it and leaves every other field at its default. Every field is flattened to a double through a
 * table of getter lambdas, so one loop can compare any preset with a default-built object. Unset
 * optionals read as NaN, and same() treats two NaNs as equal. Each preset's expected differences
 * form a name-to-value map that the test consumes while walking the field table; any name left
 * over is reported as a field that does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "Roles/GoalieGuardOptions.h"

namespace {

using Options = GoalieGuardOptions;

// Each field as a number: flags 0 or 1, kinds and objects by their value, an
// unset optional NaN.
struct Field
{
    const char* name;
    // A non-capturing lambda converts to this plain function pointer, so the table can stay a
    // const array of aggregates.
    double (*get)(const Options&);
};

// Stringizing the member gives the entry the same name the expectation maps use, and the cast
// turns flags into 0 or 1 and enums into their numeric value.
#define FIELD(f) {#f, [](const Options& o) { return static_cast<double>(o.f); }}
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

double home(const Options& o, int axis)
{
    // An unset home point reads as NaN on every axis, so a preset that leaves it unset compares
    // equal to the default.
    return o.homePoint ? (*o.homePoint)[axis] : kUnset;
}

const Field kFields[] = {
    FIELD(diveBallX), FIELD(diveMyMinX), FIELD(diveMyMaxX), FIELD(diveMyAbsY), FIELD(diveSideY), FIELD(diveHeading),
    FIELD(diveBehindBearing), FIELD(diveMinTravel), FIELD(diveMaxTravel), FIELD(noDivePeriodBlocks),
    FIELD(outOfPlaceX), FIELD(outOfPlaceAbsY), FIELD(fixedBlocker), FIELD(blockBallX), FIELD(blockBallAbsY),
    FIELD(giveUpNearestX), FIELD(giveUpNearestAbsY), FIELD(giveUpX), FIELD(giveUpAbsY), FIELD(giveUpHoldAbsY),
    FIELD(goalLineX), FIELD(goalLineAbsY), FIELD(goalLineBehind), FIELD(chaseBallAhead), FIELD(dribbleBallBehind), FIELD(clearMinX),
    FIELD(clearMaxX), FIELD(clearSideMinAbsY), FIELD(clearSideMaxAbsY), FIELD(clearFreeDist), FIELD(clear),
    FIELD(noCase), FIELD(pressNearestOpponent), FIELD(homeReached), FIELD(homeTurn), FIELD(homeBehindGoal),
    FIELD(homeAbsY), FIELD(debugLines),
    {"homePoint.x", [](const Options& o) { return home(o, 0); }},
    {"homePoint.y", [](const Options& o) { return home(o, 1); }},
    {"homePoint.z", [](const Options& o) { return home(o, 2); }},
    {"areaMargin", [](const Options& o) { return o.areaMargin.value_or(kUnset); }},
};
#undef FIELD

// Expected values built from a float literal go through float first, so the comparison uses the
// float's value of, say, 1.8f rather than the nearer double 1.8.
double single(float f)
{
    return static_cast<double>(f);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Goalie
{
    const char* name;
    Options (*make)();
    // The fields that differ from the defaults, with their values.
    std::map<std::string, double> differs;
};

const std::map<std::string, double> kFreeKick = {
    {"chaseBallAhead", 1},
    {"clear", static_cast<double>(GoalieClear::PASS_FORWARD)},
    {"noCase", static_cast<double>(GoalieNoCase::WAIT)},
    {"pressNearestOpponent", 1},
};

// What the penalty goalie and the keeper share.
std::map<std::string, double> shootout(std::map<std::string, double> own)
{
    // map::insert never overwrites an existing key, so a field the caller passes in own keeps its
    // own value over the shared one.
    own.insert({{"diveBallX", kInf}, {"diveMyMaxX", -13.0}, {"diveMyAbsY", 3.0}, {"diveBehindBearing", 165.0},
                {"noDivePeriodBlocks", 0}, {"outOfPlaceX", -15 + 1.7}, {"outOfPlaceAbsY", 2.7},
                {"fixedBlocker", TEAMMATE_1}, {"blockBallX", -13.0}, {"blockBallAbsY", 3.0},
                {"dribbleBallBehind", 0}, {"clearMinX", -14.0}, {"clearMaxX", 2.0}, {"clearSideMinAbsY", 1.5},
                {"clearSideMaxAbsY", 3.0}, {"clearFreeDist", 1.5}, {"homePoint.x", -14.5}, {"homePoint.y", 0.0},
                {"homePoint.z", 0.0}, {"homeBehindGoal", 3.0}, {"homeAbsY", 3.0}});
    return own;
}

const Goalie kGoalies[] = {
    {"match", &Options::match, {}},
    {"matchFreeKick", &Options::matchFreeKick, kFreeKick},
    {"shootoutFreeKick", &Options::shootoutFreeKick,
     [] {
         // The shootout free-kick preset is the match free-kick set plus debug lines.
         std::map<std::string, double> d = kFreeKick;
         d["debugLines"] = 1;
         return d;
     }()},
    {"penalty", &Options::penalty,
     shootout({{"giveUpNearestX", -15 + single(1.8f)},
               {"giveUpX", -15 + single(1.8f)},
               {"giveUpNearestAbsY", single(2.8f)},
               {"giveUpAbsY", single(2.8f)},
               {"goalLineAbsY", single(1.6f)},
               {"clear", static_cast<double>(GoalieClear::SIDE_KICK_AT_GOAL)},
               {"noCase", static_cast<double>(GoalieNoCase::GO_ON)},
               {"debugLines", 1}})},
    {"keeper", &Options::keeper,
     shootout({{"giveUpNearestX", -15 + single(1.95f)},
               {"giveUpX", -15 + single(1.95f)},
               {"giveUpNearestAbsY", single(2.95f)},
               {"giveUpAbsY", single(2.95f)},
               {"giveUpHoldAbsY", 0.1},
               {"goalLineBehind", 0.0},
               {"clear", static_cast<double>(GoalieClear::KICK_AT_GOAL)},
               {"noCase", static_cast<double>(GoalieNoCase::STEP_BETWEEN)},
               {"areaMargin", 0.2}})},
};

bool same(double a, double b)
{
    // Plain == would report two unset (NaN) values as different.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// Each goalie's options differ from the defaults in exactly its listed
// fields, by exactly their values.
TEST(GoalieGuardOptions, EachGoalieDiffersFromTheDefaultsInItsFieldsOnly)
{
    const Options defaults;
    for (const Goalie& g : kGoalies)
    {
        const Options o = g.make();
        std::map<std::string, double> left = g.differs;
        for (const Field& f : kFields)
        {
            const auto listed = left.find(f.name);
            // Unlisted fields must match the default object; listed ones must match their map
            // value.
            const double want = listed == left.end() ? f.get(defaults) : listed->second;
            EXPECT_TRUE(same(f.get(o), want)) << g.name << ' ' << f.name << ": " << f.get(o) << ", not " << want;
            if (listed != left.end())
            {
                // A listed value equal to the default would not be a real difference, so it is
                // flagged.
                EXPECT_FALSE(same(want, f.get(defaults))) << g.name << ' ' << f.name << " is the default";
                // Erasing each match leaves in left only names that no getter in kFields has.
                left.erase(listed);
            }
        }
        for (const auto& unknown : left) ADD_FAILURE() << g.name << ": no field " << unknown.first;
    }
}
