/*
 * Builds a dim box under the HUD with an inset green text on it, and a DebugManager on the box
 * through which other code reaches the text.
 */
#include "game/scenes/run/DebugPanel.h"

#include "engine/ui/UI.h"
#include "game/persistence/DebugManager.h"
#include "game/scenes/common/Widgets.h"

namespace tiltstreak {

using W = Widgets;

engine::SceneObject& DebugPanel::Build(engine::World& world, engine::SceneObject& hud) {
    engine::SceneObject& panel = W::Element(
        world, hud, "DebugPanel",
        {.size = {420, 90}, .position = {40, -220}, .anchor = W::topLeft, .pivot = W::topLeft});
    panel.Add<engine::Image>(engine::Color(0, 0, 0, 0.45f));
    engine::SceneObject& text = W::Stretched(world, panel, "DebugText", 12);
    auto& label = text.Add<engine::Text>("", 32.0f);
    label.SetColor(engine::Color(0.6f, 1.0f, 0.6f));
    // The label starts empty and must exist before this line, which hands it to the manager.
    panel.Add<DebugManager>().debugText = label;
    return panel;
}

}  // namespace tiltstreak
