/*
 * Builds the frame of the menu: four empty pages under one parent, the manager that switches
 * between them and the Back key component. Build must come first, as the page builders fill the
 * pages through the Refs it returns and use Show and AddBackButton to link them.
 */
#include "game/scenes/menu/MenuPages.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/menus/BackKeyButtons.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/tables/MenuColors.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using W = Widgets;

namespace {

MenuPanel& AddPage(engine::World& world, SceneObject& parent, const char* name) {
    SceneObject& object = W::Stretched(world, parent, name);
    object.Add<engine::CanvasGroup>();
    return object.Add<MenuPanel>();
}

}  // namespace

MenuPages MenuPages::Build(engine::World& world, SceneObject& canvas) {
    SceneObject& panels = W::Stretched(world, canvas, "Panels");
    MenuPanelManager& manager = panels.Add<MenuPanelManager>();
    manager.waitBetweenChange = 0.25f;
    manager.panels = panels;
    MenuPages pages;
    pages.manager = manager;
    pages.main = AddPage(world, panels, "MainPanel");
    pages.shop = AddPage(world, panels, "ShopPanel");
    pages.settings = AddPage(world, panels, "SettingsPanel");
    pages.controls = AddPage(world, panels, "ControlsPanel");
    // The manager gets its pages from this list, so a new page needs an entry here besides its
    // AddPage call.
    manager.menuPanels = {pages.main, pages.shop, pages.settings, pages.controls};
    pages.backKey = panels.Add<BackKeyButtons>();
    pages.backKey->panels = manager;
    pages.backKey->mainPage = pages.main;
    return pages;
}

std::function<void()> MenuPages::Show(const Ref<MenuPanel>& page) const {
    // Captures copies of the two Refs and not the struct itself, so the listener still works after
    // this MenuPages has gone out of scope.
    return [manager = manager, page] {
        if (manager)
            manager->ChangeCurrentPanel(page);
    };
}

void MenuPages::AddBackButton(engine::World& world, const Ref<MenuPanel>& page,
                              const std::string& name, const Ref<MenuPanel>& target) const {
    engine::Button& button =
        W::TextButton(world, page->Object(), name, {.size = {420, 130}, .position = {0, -800}},
                      "menu_back", menucolors::accent, Show(target));
    // The method can be const because the list belongs to the component behind the Ref, not to
    // this struct.
    backKey->buttons.emplace_back(button);
}

}  // namespace tiltstreak
