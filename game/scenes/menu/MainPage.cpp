/*
 * Puts the title, the tagline and three buttons on the main page: play loads scene 1 through the
 * game manager, while shop and settings open the menu panels that MenuPages holds.
 */
#include "game/scenes/menu/MainPage.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuPanel.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/tables/MenuColors.h"

namespace tiltstreak {

using W = Widgets;

void MainPage::Build(engine::World& world, const MenuPages& pages) {
    engine::SceneObject& page = pages.main->Object();
    W::Caption(world, page, "Title", {.size = {1000, 180}, .position = {0, 640}}, "menu_title",
               {.fontSize = 130, .color = menucolors::white, .bold = true});
    W::Caption(world, page, "Tagline", {.size = {900, 80}, .position = {0, 530}}, "menu_tagline",
               {.fontSize = 40, .color = menucolors::white});
    W::TextButton(world, page, "PlayButton", {.size = {560, 190}, .position = {0, 250}},
                  "menu_play", menucolors::accent, [] {
                      // The manager is looked up at the press, not when the page is built, so the
                      // button uses whichever instance is current then and does nothing if there
                      // is none.
                      if (GameArchitecture::GameManager::Instance)
                          GameArchitecture::GameManager::Instance->LoadScene(1);
                  });
    // This button and the next are 330 wide and centred at -180 and 180, which leaves 30 units
    // between them.
    W::TextButton(world, page, "ShopButton", {.size = {330, 130}, .position = {-180, 20}},
                  "menu_shop", {0.27f, 0.62f, 0.55f, 1.0f}, pages.Show(pages.shop));
    W::TextButton(world, page, "SettingsButton", {.size = {330, 130}, .position = {180, 20}},
                  "menu_settings", {0.36f, 0.44f, 0.72f, 1.0f}, pages.Show(pages.settings));
}

}  // namespace tiltstreak
