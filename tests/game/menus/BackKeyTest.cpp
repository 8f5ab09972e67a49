#include <gtest/gtest.h>

#include "engine/platform/AppLeave.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;

TEST(MenuBackKey, BackLeavesAPageForTheMainPageAndTheGameFromThere) {
    testing_support::GameWorld game;
    engine::AppLeave::Take();
    game.Load(0);
    auto& manager = menutest::Find<MenuPanelManager>(game, "Panels");
    game.RunSeconds(1.0f);
    for (const char* page : {"ShopButton", "SettingsButton"}) {
        ASSERT_TRUE(menutest::Click(game, page));
        game.RunSeconds(1.0f);
        ASSERT_NE(manager.currentPanel, manager.menuPanels[0]) << page;
        game.Input().Tap(engine::Key::Back);
        game.RunSeconds(1.0f);
        EXPECT_EQ(manager.currentPanel, manager.menuPanels[0]) << page;
        EXPECT_TRUE(manager.menuPanels[0]->canvasGroup->interactable) << page;
        EXPECT_FALSE(engine::AppLeave::Take()) << page;
    }
    // On the main page Back leaves the game: the page stays as it is, and the front end is asked
    // to go (the browser back in its history, the app to close) once.
    game.Input().Tap(engine::Key::Escape);
    game.RunSeconds(1.0f);
    EXPECT_EQ(manager.currentPanel, manager.menuPanels[0]);
    EXPECT_TRUE(manager.menuPanels[0]->canvasGroup->interactable);
    EXPECT_TRUE(engine::AppLeave::Take());
    EXPECT_FALSE(engine::AppLeave::Take());
}
