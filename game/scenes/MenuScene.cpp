/*
 * Assembles the menu scene: services and camera first, then one canvas that carries the
 * background, the pages, the coin bar and the level rewards. The page holders are made in one
 * step, and the page builders then fill them, so that step has to come before them. The menu
 * manager lives on the canvas and is handed on to the settings page.
 */
#include "game/scenes/MenuScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/SceneOptions.h"
#include "game/scenes/common/Services.h"
#include "game/scenes/common/Transition.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/CoinBar.h"
#include "game/scenes/menu/ControlsPage.h"
#include "game/scenes/menu/LevelRewards.h"
#include "game/scenes/menu/MainPage.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/menu/SettingsPage.h"
#include "game/scenes/menu/ShopPage.h"

namespace tiltstreak {

using engine::SceneObject;

namespace {

void BuildCamera(engine::World& world) {
    engine::CameraDef def;
    def.main = true;
    world.CreateObject("Main Camera").Add<engine::Camera>(def);
}

// The canvas with the menu background, which the MenuManager tints in the theme's colour.
MenuManager& BuildCanvas(engine::World& world, SceneObject& canvas) {
    canvas.Add<engine::Canvas>();
    auto& background =
        Widgets::Stretched(world, canvas, "Background")
            .Add<engine::Image>(engine::Sprite(), engine::Color{0.96f, 0.93f, 0.89f});
    MenuManager& menu = canvas.Add<MenuManager>();
    // The manager gets the image component itself, so the background must be built before this
    // line.
    menu.background = background;
    return menu;
}

}  // namespace

void MenuScene::Build(engine::World& world, const SceneOptions& options) {
    Services::Build(world, options);
    BuildCamera(world);
    SceneObject& canvas = world.CreateObject("Canvas");
    MenuManager& menu = BuildCanvas(world, canvas);
    const MenuPages pages = MenuPages::Build(world, canvas);
    MainPage::Build(world, pages);
    ShopPage::Build(world, pages);
    // The one page builder here that takes the manager, which is why BuildCanvas returns it.
    SettingsPage::Build(world, pages, menu, options.defaultLanguage);
    ControlsPage::Build(world, pages);
    // Takes the canvas rather than the pages, so it needs no page to be built.
    CoinBar::Build(world, canvas);
    LevelRewards::Build(world, canvas, pages);
    Transition::Build(world);
}

}  // namespace tiltstreak
