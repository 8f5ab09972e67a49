#include "game/scenes/MenuScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/menus/BackKeyButtons.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/common/Services.h"
#include "game/scenes/common/Transition.h"
#include "game/scenes/common/Widgets.h"
#include "game/shop/GText.h"
#include "game/shop/GiftPanel.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using W = Widgets;

namespace {

void BuildCoinBar(engine::World& world, SceneObject& canvas) {
    SceneObject& bar =
        W::Element(world, canvas, "CoinBar",
                   {.size = {300, 96}, .position = {-190, -80}, .anchor = W::topRight});
    bar.Add<engine::Image>(W::RoundedBox({300, 96}, 48), menucolors::card);
    W::Picture(world, bar, "Coin", {.size = {60, 60}, .position = {-100, 0}},
               {.sprite = W::Disc(), .color = menucolors::gold});
    engine::RichText& label =
        W::Label(world, bar, "Coins", {.size = {200, 80}, .position = {30, 0}},
                 {.fontSize = 46, .color = menucolors::ink});
    label.Object().Add<GText>();
}

void BuildMainContent(engine::World& world, SceneObject& panel,
                      const Ref<MenuPanelManager>& manager, const Ref<MenuPanel>& shop,
                      const Ref<MenuPanel>& settings) {
    W::Caption(world, panel, "Title", {.size = {1000, 180}, .position = {0, 640}}, "menu_title",
               {.fontSize = 130, .color = menucolors::white, .bold = true});
    W::Caption(world, panel, "Tagline", {.size = {900, 80}, .position = {0, 530}}, "menu_tagline",
               {.fontSize = 40, .color = menucolors::white});
    W::TextButton(world, panel, "PlayButton", {.size = {560, 190}, .position = {0, 250}},
                  "menu_play", menucolors::accent, [] {
                      if (GameArchitecture::GameManager::Instance)
                          GameArchitecture::GameManager::Instance->LoadScene(1);
                  });
    W::TextButton(world, panel, "ShopButton", {.size = {330, 130}, .position = {-180, 20}},
                  "menu_shop", {0.27f, 0.62f, 0.55f, 1.0f}, [manager, shop] {
                      if (manager)
                          manager->ChangeCurrentPanel(shop);
                  });
    W::TextButton(world, panel, "SettingsButton", {.size = {330, 130}, .position = {180, 20}},
                  "menu_settings", {0.36f, 0.44f, 0.72f, 1.0f}, [manager, settings] {
                      if (manager)
                          manager->ChangeCurrentPanel(settings);
                  });
}

engine::Button& AddBackButton(engine::World& world, SceneObject& panel, const char* name,
                              const Ref<MenuPanelManager>& manager, const Ref<MenuPanel>& target) {
    return W::TextButton(world, panel, name, {.size = {420, 130}, .position = {0, -800}},
                         "menu_back", menucolors::accent, [manager, target] {
                             if (manager)
                                 manager->ChangeCurrentPanel(target);
                         });
}

}  // namespace

MenuPanel& AddMenuPanel(engine::World& world, SceneObject& parent, const char* name) {
    SceneObject& object = W::Stretched(world, parent, name);
    object.Add<engine::CanvasGroup>();
    return object.Add<MenuPanel>();
}

void BuildMenuScene(engine::World& world, const SceneOptions& options) {
    Services::Build(world, options);

    SceneObject& cameraObject = world.CreateObject("Main Camera");
    engine::CameraDef cameraDef;
    cameraDef.main = true;
    cameraObject.Add<engine::Camera>(cameraDef);

    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    auto& background =
        W::Stretched(world, canvas, "Background")
            .Add<engine::Image>(engine::Sprite(), engine::Color{0.96f, 0.93f, 0.89f});
    MenuManager& menu = canvas.Add<MenuManager>();
    menu.background = background;

    SceneObject& panels = W::Stretched(world, canvas, "Panels");
    MenuPanelManager& manager = panels.Add<MenuPanelManager>();
    manager.waitBetweenChange = 0.25f;
    manager.panels = panels;
    MenuPanel& mainPanel = AddMenuPanel(world, panels, "MainPanel");
    MenuPanel& shopPanel = AddMenuPanel(world, panels, "ShopPanel");
    MenuPanel& settingsPanel = AddMenuPanel(world, panels, "SettingsPanel");
    MenuPanel& controlsPanel = AddMenuPanel(world, panels, "ControlsPanel");
    manager.menuPanels = {mainPanel, shopPanel, settingsPanel, controlsPanel};

    BuildMainContent(world, mainPanel.Object(), manager, shopPanel, settingsPanel);
    BuildShopContent(world, shopPanel.Object());
    engine::Button& shopBack =
        AddBackButton(world, shopPanel.Object(), "ShopBackButton", manager, mainPanel);
    BuildSettingsContent(world, settingsPanel.Object(), menu);
    engine::Button& settingsBack =
        AddBackButton(world, settingsPanel.Object(), "SettingsBackButton", manager, mainPanel);
    W::TextButton(world, settingsPanel.Object(), "ControlsButton",
                  {.size = {600, 110}, .position = {0, -300}}, "menu_controls",
                  {0.27f, 0.62f, 0.55f, 1.0f},
                  [ref = Ref<MenuPanelManager>(manager), controls = Ref<MenuPanel>(controlsPanel)] {
                      if (ref)
                          ref->ChangeCurrentPanel(controls);
                  });
    BuildControlsContent(world, controlsPanel.Object());
    engine::Button& controlsBack =
        AddBackButton(world, controlsPanel.Object(), "ControlsBackButton", manager, settingsPanel);
    panels.Add<BackKeyButtons>().buttons = {shopBack, controlsBack, settingsBack};
    BuildCoinBar(world, canvas);
    // The pop-up is the canvas's last child, so it draws above every page.
    GiftPanel& gift = BuildGiftPanel(world, canvas);
    BuildRewardsCard(world, mainPanel.Object(), gift);
    Transition::Build(world);
}

}  // namespace tiltstreak
