#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

struct Hud;

/// The pause panel over the HUD: continue, retry, back to the menu, and a button that makes the
/// phone's current tilt the neutral one (TiltCalibration, which also zeroes the tilt at the
/// countdown when the player asks for it). The HUD's pause button and the Escape/Back key
/// (PauseShortcut) open it.
class PausePanel {
public:
    static void Build(engine::World& world, const Hud& hud, engine::SceneObject& player);
};

}  // namespace tiltstreak
