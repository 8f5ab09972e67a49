#include <gtest/gtest.h>

#include "app/FrameStep.h"
#include "app/Session.h"
#include "game/core/GameManager.h"

namespace {

using GameArchitecture::GameManager;
using GameArchitecture::GameState;

// A page that is hidden runs no more frames: it reports the lost screen and takes one step at
// once, and that one step must leave the run paused, with the run's replay recording it.
TEST(FrameStep, TheStepAfterTheAppLeftLeavesTheRunPaused) {
    tiltstreak::SessionDef def;
    def.openDataFolder = false;
    def.options.scene = 1;
    tiltstreak::Session session(def);
    int exitCode = -1;
    ASSERT_TRUE(session.Prepare(exitCode));
    ASSERT_TRUE(session.Start({}, exitCode));
    tiltstreak::FrameStep& step = session.Step();
    constexpr float frame = 1.0f / 60.0f;
    double clock = 0.0;
    // Past the countdown, into the run.
    for (int i = 0; i < 5 * 60; ++i, clock += frame)
        ASSERT_TRUE(step.Run(clock, frame));
    ASSERT_EQ(GameManager::Instance->gameState(), GameState::INGAME);

    step.AppLeft();
    ASSERT_TRUE(step.Run(clock, frame));
    EXPECT_EQ(GameManager::Instance->gameState(), GameState::PAUSED);
}

}  // namespace
