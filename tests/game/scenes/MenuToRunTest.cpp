/*
 * Plays through the menu and into a run by clicking named buttons, then checks that choices made
 * in one scene show in the other: coins earned and a colour bought, and the theme picked in the
 * settings. Time has to be run after each scene change before the new scene is inspected.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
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
    // A run starts with 3 health, so three hits of 1 bring it to zero.
    for (int i = 0; i < 3; ++i)
        Game::Instance->player->DecreaseHealth(1);
    game.RunSeconds(5.0f);
    EXPECT_EQ(game.Settings().GetInt("gCoin"), 25);
    ASSERT_TRUE(menutest::Click(game, "MenuButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 0);

    menutest::OpenPage(game, "ShopButton");
    ASSERT_TRUE(menutest::Click(game, "Mint"));
    // The balance goes from 25 to 5, so Mint costs 20; this one click also equips it, as nothing
    // else is pressed in the shop before the next run.
    EXPECT_EQ(game.Settings().GetInt("gCoin"), 5);
    EXPECT_EQ(menutest::Find<engine::RichText>(game, "Coins").GetText(), "<b>5</b> G");
    menutest::OpenPage(game, "ShopBackButton");
    ASSERT_TRUE(menutest::Click(game, "PlayButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 1);
    const engine::Color mint = GameArchitecture::GameManager::Instance->GetColor("Mint");
    // If both names gave the same colour, the check below would pass even with the purchase
    // ignored.
    EXPECT_NE(mint, coral);
    EXPECT_EQ(game.World().FindWithTag("Player")->Get<engine::SpriteRenderer>()->GetColor(), mint);
}

namespace {

// Colours are held by value, so they can be compared after the world they were read from is gone.
struct RunColours {
    engine::Color backdrop;
    engine::Color platform;
    engine::Color card;
};

// Picks swatch `swatch` on the settings page (none: the default theme) and plays.
RunColours RunAfterChoosingTheme(const char* swatch) {
    // Each call builds its own world, which ends on return, so the two themes are never loaded
    // side by side.
    testing_support::GameWorld game;
    game.Load(0);
    game.RunSeconds(1.0f);
    if (swatch != nullptr) {
        menutest::OpenPage(game, "SettingsButton");
        // EXPECT is used here because a fatal ASSERT only compiles in a function returning void.
        EXPECT_TRUE(menutest::Click(game, swatch));
        game.RunSeconds(0.5f);
        menutest::OpenPage(game, "SettingsBackButton");
    }
    EXPECT_TRUE(menutest::Click(game, "PlayButton"));
    game.RunSeconds(2.0f);
    EXPECT_EQ(game.World().ActiveSceneIndex(), 1);
    RunColours colours;
    colours.backdrop = engine::Camera::Main()->BackgroundColor();
    colours.platform = game.World().Find("Platform")->Get<engine::SpriteRenderer>()->GetColor();
    engine::SceneObject* pausePanel = game.World().Find("PausePanel");
    colours.card = menutest::FindUnder<engine::Image>(*pausePanel, "Card")->GetColor();
    return colours;
}

}  // namespace

TEST(MenuToRun, TheThemeChosenInTheMenuTintsTheRun) {
    // The default theme is orange; the second swatch is a sky blue.
    const RunColours orange = RunAfterChoosingTheme(nullptr);
    const RunColours sky = RunAfterChoosingTheme("Theme1");
    // Comparing red with blue tests the warm or cool cast without fixing exact shades.
    EXPECT_GT(orange.backdrop.r, orange.backdrop.b);
    EXPECT_GT(sky.backdrop.b, sky.backdrop.r);
    EXPECT_GT(orange.platform.r, orange.platform.b);
    EXPECT_GT(sky.platform.b, sky.platform.r);
    // The panels are the menu's cream cards, faintly warmed or cooled by the theme.
    for (const RunColours* run : {&orange, &sky})
        EXPECT_GT(run->card.r + run->card.g + run->card.b, 2.7f);
    // The sum above demands an average channel over 0.9, so both cards are nearly white; this
    // shows that the theme still reaches them.
    EXPECT_NE(orange.card, sky.card);
}
