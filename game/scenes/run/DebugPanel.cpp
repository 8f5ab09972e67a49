#include "game/scenes/run/DebugPanel.h"

#include "engine/ui/UI.h"
#include "game/persistence/DebugManager.h"

namespace tiltstreak {

engine::SceneObject& DebugPanel::Build(engine::World& world, engine::SceneObject& hud) {
    engine::SceneObject& panel = world.CreateObject("DebugPanel", &hud);
    panel.Add<engine::RectTransform>().Set({0, 1}, {0, 1}, {0, 1}, {420, 90}, {40, -220});
    panel.Add<engine::Image>(engine::Color(0, 0, 0, 0.45f));
    engine::SceneObject& text = world.CreateObject("DebugText", &panel);
    text.Add<engine::RectTransform>().Stretch(12);
    auto& label = text.Add<engine::Text>("", 32.0f);
    label.SetColor(engine::Color(0.6f, 1.0f, 0.6f));
    panel.Add<DebugManager>().debugText = label;
    return panel;
}

}  // namespace tiltstreak
