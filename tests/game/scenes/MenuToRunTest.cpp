#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerScript.h"
#include "game/shop/PlayerStyling.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;

TEST(MenuToRun, APaidRunBuysAColourThatTheNextRunWears) {
    testing_support::GameWorld game;
    game.Load(0);
    game.RunSeconds(1.0f);
    ASSERT_TRUE(menutest::Click(game, "PlayButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 1);
    ASSERT_TRUE(Game::Instance);
    const engine::Color coral = GameArchitecture::GameManager::Instance->GetColor("Coral");
    EXPECT_EQ(game.World().FindWithTag("Player")->Get<engine::SpriteRenderer>()->GetColor(), coral);

    // A run that scores 25 and dies pays 25 coins.
    Game::Instance->score = 25;
    for (int i = 0; i < 3; ++i)
        Game::Instance->player->DecreaseHealth(1);
    game.RunSeconds(5.0f);
    EXPECT_EQ(game.Settings().GetInt("gCoin"), 25);
    ASSERT_TRUE(menutest::Click(game, "MenuButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 0);

    menutest::OpenPage(game, "ShopButton");
    ASSERT_TRUE(menutest::Click(game, "Mint"));
    EXPECT_EQ(game.Settings().GetInt("gCoin"), 5);
    EXPECT_EQ(menutest::Find<engine::RichText>(game, "Coins").GetText(), "<b>5</b> G");
    menutest::OpenPage(game, "ShopBackButton");
    ASSERT_TRUE(menutest::Click(game, "PlayButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 1);
    const engine::Color mint = GameArchitecture::GameManager::Instance->GetColor("Mint");
    EXPECT_NE(mint, coral);
    EXPECT_EQ(game.World().FindWithTag("Player")->Get<engine::SpriteRenderer>()->GetColor(), mint);
}
