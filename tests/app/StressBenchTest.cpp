/*
 * Checks the stress benchmark by its counts, which must add up and repeat for the same seed, and
 * by its options. Times and memory depend on the machine, so they are checked just for order and
 * for being above zero.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/StressBench.h"

namespace tiltstreak {
namespace {

TEST(StressBenchTest, EveryHazardIsAccountedForAndBlastersKeepTime) {
    const StressReport r = RunStress(40, 400, 12345);
    const StressCounts& c = r.counts;
    // Frame 1 fills the scene; the first wave ages out at frame 300, so both ways of dying occur.
    EXPECT_GT(c.hazardsSpawned, 40u);
    EXPECT_GT(c.ageDeaths, 0u);
    // Blaster hits are among the contacts, so what is left after taking them away is the hazards
    // that died by a hit.
    EXPECT_GT(c.contacts - c.blasterHits, 0u);
    // A hazard dies once, by age or by a hit, never both.
    EXPECT_EQ(c.hazardsSpawned,
              c.ageDeaths + (c.contacts - c.blasterHits) + static_cast<uint64_t>(c.liveHazards));
    EXPECT_LE(c.liveHazards, 40);
    // Frames 60, 120, ..., 360.
    EXPECT_EQ(c.blasters, 6u);
    EXPECT_LE(r.msP50, r.msP99);
    EXPECT_LE(r.msP99, r.msMax);
    EXPECT_GT(r.peakRssMiB, 0.0);
}

TEST(StressBenchTest, SameSeedSameRun) {
    const StressCounts a = RunStress(30, 240, 7).counts;
    const StressCounts b = RunStress(30, 240, 7).counts;
    const StressCounts other = RunStress(30, 240, 8).counts;
    EXPECT_EQ(a.hazardsSpawned, b.hazardsSpawned);
    EXPECT_EQ(a.contacts, b.contacts);
    EXPECT_EQ(a.ageDeaths, b.ageDeaths);
    // Folds both counts into one number so that a change in either shows; one contact more would
    // be hidden only by exactly 1000 fewer hazards.
    EXPECT_NE(a.contacts * 1000 + a.hazardsSpawned, other.contacts * 1000 + other.hazardsSpawned);
}

TEST(StressBenchTest, BenchOptions) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string bench;
        int n;
    };
    // Without "--n" the count is 100; a negative or missing number is refused with an error text.
    const Case cases[] = {
        {{"--bench", "stress", "--n", "1000", "--frames", "50"}, true, "stress", 1000},
        {{"--bench", "stress"}, true, "stress", 100},
        {{"--bench", "stress", "--n", "-3"}, false, "", 0},
        {{"--bench", "stress", "--n"}, false, "", 0},
        {{"--bench"}, false, "", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Options> o = ParseOptions(c.args, error);
        ASSERT_EQ(o.has_value(), c.ok) << c.args.size() << " args: " << error;
        if (o) {
            EXPECT_EQ(o->bench, c.bench);
            EXPECT_EQ(o->n, c.n);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(StressBenchTest, UnknownBenchmarkIsAnError) {
    // The name is set by hand, past the parser, so `RunBench` itself has to turn it down.
    Options options;
    options.bench = "nosuch";
    EXPECT_EQ(RunBench(options), 2);
}

}  // namespace
}  // namespace tiltstreak
