/*
 * Builds the camera and caption that samples share, and finds the input source through which a
 * sample can play itself.
 */
#include "samples/SampleScene.h"

#include "engine/input/InputModule.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace tiltstreak::sample {

engine::Camera& AddCamera(engine::World& world, float size, const engine::Color& background) {
    engine::SceneObject& object = world.CreateObject("Main Camera");
    object.transform.SetPosition({0, 0, -10});
    engine::CameraDef def;
    // With size 5 the view is 10 units high and 10 x 9/16 = 5.625 wide.
    def.orthographicSize = size;
    def.aspect = 9.0f / 16.0f;
    def.backgroundColor = background;
    def.main = true;
    return object.Add<engine::Camera>(def);
}

engine::Text& AddCaption(engine::World& world, const std::string& text) {
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    engine::SceneObject& caption = world.CreateObject("Caption", &canvas);
    // Anchored to both top corners, the box follows the canvas width, less 80 units.
    caption.Add<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {-80, 300}, {0, -60});
    engine::Text& label = caption.Add<engine::Text>(text, 44.0f);
    label.SetWordWrap(true);
    return label;
}

engine::ScriptedInput* Autopilot(engine::World& world) {
    auto* input = world.GetSystem<engine::InputSystem>();
    // Null without an input system or when its source is not scripted, so callers must check.
    return input == nullptr ? nullptr : input->SourceAs<engine::ScriptedInput>();
}

}  // namespace tiltstreak::sample
