#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class PausePanelManager;
struct Hud;

/// What the run's two panels (pause and death) are made of: the same frame, the same buttons and
/// the same wiring to the HUD.
class PanelParts {
public:
    /// A stretched panel with a dimmed backdrop ("Dim") and a cream card ("Card") with a
    /// translated title; the panel's animator opens both on "pause" and closes them on
    /// "continue". Returns the panel; `card` is set to its card.
    static engine::SceneObject& Frame(engine::World& world, engine::SceneObject& parent,
                                      const std::string& name, const std::string& titleKey,
                                      engine::SceneObject*& card);
    /// A rounded button with a translated caption in capitals. The panel animation scales the
    /// outer object and the press pulse the inner "Press" object, so the two never fight over
    /// one scale.
    static engine::SceneObject& Button(engine::World& world, engine::SceneObject& card,
                                       const std::string& name, engine::Vector2 position,
                                       engine::Vector2 size, const std::string& captionKey,
                                       const engine::Color& color,
                                       const engine::Color& captionColor);
    /// Calls `action` of `manager` when `button` is clicked.
    static void Bind(engine::SceneObject& button, PausePanelManager& manager,
                     void (PausePanelManager::*action)());
    /// Both panels retry and go back to the menu, hide the pause button and lift the score;
    /// their `buttons` wait inactive until the panel opens.
    static void Wire(PausePanelManager& manager, const Hud& hud, engine::SceneObject& retry,
                     engine::SceneObject& menu,
                     std::initializer_list<engine::SceneObject*> buttons);
};

}  // namespace tiltstreak
