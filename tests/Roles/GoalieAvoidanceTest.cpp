#include <gtest/gtest.h>

#include <vector>

#include "Roles/GoalieAvoidance.h"

namespace {

struct LatchRun
{
    const char* name;
    std::vector<double> distances;
    std::vector<bool> held;
};

// Starts strictly inside 0.25, holds up to and including 0.45, releases
// beyond it and does not start again between the two.
const LatchRun kRuns[] = {
    {"at 0.25 it does not start", {0.25, 0.3}, {false, false}},
    {"inside 0.25 it starts and holds to 0.45", {0.2499, 0.3, 0.45}, {true, true, true}},
    {"beyond 0.45 it releases", {0.1, 0.4501, 0.3}, {true, false, false}},
    {"a second approach starts it again", {0.1, 0.5, 0.2, 0.44}, {true, false, true, true}},
};

} // namespace

TEST(GoalieAvoidance, LatchKeepsItsHysteresis)
{
    for (const LatchRun& run : kRuns)
    {
        bool latched = false;
        for (size_t i = 0; i < run.distances.size(); ++i)
        {
            EXPECT_EQ(keepAvoiding(run.distances[i], latched), run.held[i]) << run.name << ", step " << i;
            EXPECT_EQ(latched, run.held[i]) << run.name << ", step " << i;
        }
    }
}
