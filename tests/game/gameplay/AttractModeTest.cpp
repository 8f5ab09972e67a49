#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"

namespace {

// A bot playing in the window starts a new run a while after the last one ended; a player's run
// stays on its death panel.
TEST(AttractMode, ARunThatEndedStartsAgainOnlyInAttractMode) {
    for (bool attract : {false, true}) {
        SCOPED_TRACE(attract ? "attract mode" : "a player's run");
        testing_support::GameWorld game;
        game.SetSceneOptions({.attractMode = attract});
        game.Load(1);
        game.RunSeconds(0.5f);
        const engine::Ref<tiltstreak::Game> run = tiltstreak::Game::Instance;
        for (int i = 0; i < 3; ++i)
            run->player->DecreaseHealth(1);
        ASSERT_TRUE(run->isDead);

        game.RunSeconds(6.5f);
        EXPECT_TRUE(run) << "the death panel stays a while";
        game.RunSeconds(1.5f);
        EXPECT_EQ(!run, attract);
        ASSERT_TRUE(tiltstreak::Game::Instance);
        EXPECT_EQ(tiltstreak::Game::Instance->isDead, !attract);
    }
}

}  // namespace
