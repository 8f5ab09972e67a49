#include <vector>

#include "support/HazardScene.h"

namespace {

class StreakRunTest : public testing_support::HazardScene {};

TEST_F(StreakRunTest, OneGainThenSilencePaysABonusOfOne) {
    const float streakTime = tiltstreak::StreakSystem::Instance->streakTimerInstance;
    tiltstreak::Game::Instance->IncreaseScore(1);
    EXPECT_EQ(Score(), 1);
    game.RunSeconds(streakTime - 0.1f);
    EXPECT_EQ(Streak(), 1);
    game.RunSeconds(0.2f);
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(Streak(), 0);
}

TEST_F(StreakRunTest, TimerStandsStillWhileThePlayerIsDead) {
    tiltstreak::Game::Instance->IncreaseScore(1);
    tiltstreak::Game::Instance->isDead = true;
    game.RunSeconds(10.0f);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(Score(), 1);
}

TEST_F(StreakRunTest, SampleUnderWayAtDeathPlaysToItsEndAndTheNextDoesNotStart) {
    int launched = 0;
    machine->objects = {{"Bait",
                         engine::Template("Counted",
                                          [&launched](engine::World& w) -> engine::SceneObject& {
                                              ++launched;
                                              return w.CreateObject("Counted");
                                          }),
                         1}};
    machine->samples = {"abababab"};
    // The machine starts 4 s into the run; its sample takes 1.2 s plus the 2 s pause.
    game.RunSeconds(4.5f);
    ASSERT_GE(launched, 1);
    ASSERT_LT(launched, 4);
    tiltstreak::Game::Instance->isDead = true;
    game.RunSeconds(6.0f);
    EXPECT_EQ(launched, 4);
}

}  // namespace
