#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Log.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through LogCapture; stderr would only drown ctest's output.
    engine::Log::SetStderr(false);
    // What a test writes into the data folder without naming one (replays, saves) goes to a
    // folder of this run's own, never into the player's.
    const testsupport::TempFolder dataFolder;
    setenv("TILTSTREAK_DATA_DIR", dataFolder.String().c_str(), 1);
    return RUN_ALL_TESTS();
}
