#include <gtest/gtest.h>

#include "app/Session.h"
#include "engine/platform/LocalClock.h"

using tiltstreak::Session;
using tiltstreak::SessionDef;

namespace {

// The seed a boot gives the random source, for a runner that plays new rhythms each time (the
// window, the page) or one whose runs repeat (headless, the soak), with and without --seed.
uint64_t SeedOf(bool clockSeedUnlessGiven, bool seedGiven) {
    SessionDef def;
    def.clockSeedUnlessGiven = clockSeedUnlessGiven;
    def.openDataFolder = false;
    def.options.seed = 7;
    def.options.seedGiven = seedGiven;
    Session session(def);
    int exitCode = -1;
    EXPECT_TRUE(session.Prepare(exitCode));
    EXPECT_EQ(exitCode, 0);
    return session.Seed();
}

}  // namespace

TEST(Session, SeedsFromTheCommandLineWhenGivenAndOtherwiseAsTheRunnerPlays) {
    engine::LocalClock::SetNowForTesting(99);
    EXPECT_EQ(SeedOf(true, true), 7u) << "--seed wins over the clock (the window, the page)";
    EXPECT_EQ(SeedOf(true, false), 99u);
    EXPECT_EQ(SeedOf(false, true), 7u);
    EXPECT_EQ(SeedOf(false, false), 7u) << "a repeating run keeps its default seed";
    engine::LocalClock::ClearNowForTesting();
}
