#pragma once

#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace rendertest {

constexpr float frameSeconds = 1.0f / 60.0f;

/// Sets the screen size for one test and puts the previous one back.
class ScopedScreen {
public:
    ScopedScreen(int width, int height)
        : width(engine::Screen::Width()), height(engine::Screen::Height()) {
        engine::Screen::SetSize(width, height);
    }
    ~ScopedScreen() { engine::Screen::SetSize(width, height); }

private:
    int width;
    int height;
};

/// A camera object at (x, y, -10).
inline engine::Camera& AddCamera(engine::World& world, float x = 0.0f, float y = 0.0f,
                                 engine::CameraDef def = {}) {
    engine::SceneObject& object = world.CreateObject("Camera");
    object.transform.SetPosition({x, y, -10.0f});
    return object.Add<engine::Camera>(def);
}

}  // namespace rendertest
