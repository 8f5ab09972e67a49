#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class BackKeyButtons;
class MenuPanel;
class MenuPanelManager;

/// The menu's four pages under "Panels": main, shop, settings and controls, each a full-screen
/// MenuPanel with its canvas group, switched with their rise and descend animations by the
/// MenuPanelManager; and the Back key, which presses the back button of the page on show. The
/// page builders fill the pages.
struct MenuPages {
    engine::Ref<MenuPanelManager> manager;
    engine::Ref<MenuPanel> main;
    engine::Ref<MenuPanel> shop;
    engine::Ref<MenuPanel> settings;
    engine::Ref<MenuPanel> controls;
    engine::Ref<BackKeyButtons> backKey;

    static MenuPages Build(engine::World& world, engine::SceneObject& canvas);

    /// A click listener that shows `page`.
    std::function<void()> Show(const engine::Ref<MenuPanel>& page) const;
    /// The back button at the foot of `page`, which shows `target`; the Back key presses it too.
    void AddBackButton(engine::World& world, const engine::Ref<MenuPanel>& page,
                       const std::string& name, const engine::Ref<MenuPanel>& target) const;
};

}  // namespace tiltstreak
