#pragma once

#include <functional>
#include <string>

#include "engine/ui/UI.h"
#include "support/GameWorld.h"

namespace testing_support {

/// The headless game engine with a scene of one canvas holding one rich text label, for tests of
/// components that write or animate labels.
class TextLabelScene {
public:
    static constexpr int labelScene = 91;

    /// Builds the scene; `dress` adds components to the label's object while it is built.
    explicit TextLabelScene(const std::string& text,
                            const std::function<void(engine::SceneObject&)>& dress = {}) {
        game.World().RegisterScene(labelScene, [&](engine::World& w) {
            engine::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.Add<engine::Canvas>();
            engine::SceneObject& object = w.CreateObject("Label", &canvas);
            object.Add<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {1000, 400}, {40, 800});
            label = &object.Add<engine::RichText>(text, 48.0f);
            if (dress)
                dress(object);
        });
        game.Load(labelScene);
    }

    GameWorld game;
    engine::RichText* label = nullptr;
};

}  // namespace testing_support
