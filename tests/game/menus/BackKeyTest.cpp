/*
 * Drives the real menu scene with key taps and checks which page is current afterwards. Each round
 * opens a page by its button, waits for the change and taps Back. Escape is tapped last, with the
 * main page already showing.
 */
#include <gtest/gtest.h>

#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;

TEST(MenuBackKey, BackLeavesAPageForTheMainPageAndDoesNothingThere) {
    testing_support::GameWorld game;
    game.Load(0);
    auto& manager = menutest::Find<MenuPanelManager>(game, "Panels");
    game.RunSeconds(1.0f);
    for (const char* page : {"ShopButton", "SettingsButton"}) {
        ASSERT_TRUE(menutest::Click(game, page));
        game.RunSeconds(1.0f);
        // Proves the click really left the main page; otherwise the checks after the tap would
        // pass without Back doing anything.
        ASSERT_NE(manager.currentPanel, manager.menuPanels[0]) << page;
        game.Input().Tap(engine::Key::Back);
        game.RunSeconds(1.0f);
        EXPECT_EQ(manager.currentPanel, manager.menuPanels[0]) << page;
        EXPECT_TRUE(manager.menuPanels[0]->canvasGroup->interactable) << page;
    }
    // On the main page there is nothing to go back to: the page stays.
    game.Input().Tap(engine::Key::Escape);
    game.RunSeconds(1.0f);
    EXPECT_EQ(manager.currentPanel, manager.menuPanels[0]);
    EXPECT_TRUE(manager.menuPanels[0]->canvasGroup->interactable);
}
