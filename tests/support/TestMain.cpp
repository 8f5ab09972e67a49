#include <gtest/gtest.h>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through LogCapture; stderr would only drown ctest's output.
    engine::Log::SetStderr(false);
    return RUN_ALL_TESTS();
}
