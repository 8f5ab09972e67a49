#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

/// The full-screen cover tagged "Transition" on a canvas of its own above every other: it opens
/// the scene from the theme's backdrop, and its "end" trigger closes it again before the game
/// manager loads the next scene.
class Transition {
public:
    /// Seconds (scaled) of the opening and of the closing.
    static constexpr float seconds = 0.4f;

    static void Build(engine::World& world);
};

}  // namespace tiltstreak
