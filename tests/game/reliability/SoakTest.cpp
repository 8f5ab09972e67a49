#include <gtest/gtest.h>

#include "app/desktop/Soak.h"
#include "support/GameWorld.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory in quarantine, so resident memory grows by design there;
// LeakSanitizer checks for leaks at the end of the process instead.
constexpr bool measuresMemory = false;
#else
constexpr bool measuresMemory = true;
#endif
}  // namespace

// The long soak (200 runs) is `tiltstreak --bench soak --n 200`; this is its short form.
TEST(Soak, RunAfterRunTheWorldStartsFromTheSameCountsAndMemoryStaysFlat) {
    testing_support::GameWorld game;
    tiltstreak::Soak soak(game.Engine(), "all", 40 * 60);
    std::vector<tiltstreak::SoakRun> runs;
    for (int i = 0; i < 9; ++i)
        runs.push_back(soak.PlayRun());
    // The first run warms caches (glyph atlases, sounds); from the second on nothing may add up.
    const tiltstreak::SoakRun& early = runs[2];
    for (const auto& run : runs) {
        if (run.run < early.run)
            continue;
        EXPECT_EQ(run.objectsAtStart, early.objectsAtStart) << "run " << run.run;
        EXPECT_EQ(run.routinesAtStart, early.routinesAtStart) << "run " << run.run;
    }
    if (measuresMemory) {
        EXPECT_LE(static_cast<double>(runs.back().peakKiB),
                  1.05 * static_cast<double>(early.peakKiB));
    }
    int died = 0;
    for (const auto& run : runs)
        died += run.frames < 40 * 60 ? 1 : 0;
    EXPECT_GT(died, 0) << "some runs end with the player's death, as a player's would";
}
