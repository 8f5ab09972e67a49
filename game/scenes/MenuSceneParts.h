#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class RichText;
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class GiftPanel;
class MenuManager;
class MenuPanel;
class MenuPanelManager;

// The menu's palette.
namespace menucolors {
inline constexpr engine::Color card{1.0f, 1.0f, 1.0f, 0.94f};
inline constexpr engine::Color ink{0.17f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color soft{0.55f, 0.56f, 0.62f, 1.0f};
inline constexpr engine::Color accent{0.17f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color gold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr engine::Color red{0.9f, 0.22f, 0.25f, 1.0f};
inline constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace menucolors

/// A full-screen menu page with its canvas group and MenuPanel.
MenuPanel& AddMenuPanel(engine::World& world, engine::SceneObject& parent, const char* name);

/// The shop page's content: the preview character and the three item groups.
void BuildShopContent(engine::World& world, engine::SceneObject& panel);
/// The settings page's content: levels, language, themes and links; gives `menu` the version line
/// and the notice of a link that could not be opened.
void BuildSettingsContent(engine::World& world, engine::SceneObject& panel, MenuManager& menu);
/// The controls page's content: tilt calibration, steering, sensitivity, inversion and the
/// comfort options.
void BuildControlsContent(engine::World& world, engine::SceneObject& panel);
/// The level-reward card of the main page; needs the gift pop-up built first.
void BuildRewardsCard(engine::World& world, engine::SceneObject& panel,
                      const engine::Ref<GiftPanel>& giftPanel);
/// The pop-up that announces a level reward, hidden until its "gain" bool is set.
GiftPanel& BuildGiftPanel(engine::World& world, engine::SceneObject& canvas);

}  // namespace tiltstreak
