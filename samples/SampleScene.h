#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Camera;
class ScriptedInput;
class Text;
}  // namespace engine

namespace tiltstreak::sample {

/// The main camera of a sample: half height `size` world units, 9:16 like the game.
engine::Camera& AddCamera(engine::World& world, float size,
                          const engine::Color& background = engine::Color(0.1f, 0.12f, 0.18f));
/// A canvas with a caption across the top of the screen.
engine::Text& AddCaption(engine::World& world, const std::string& text);
/// The scripted input of a headless run, so a sample can play itself there; nullptr in the window.
engine::ScriptedInput* Autopilot(engine::World& world);

}  // namespace tiltstreak::sample
