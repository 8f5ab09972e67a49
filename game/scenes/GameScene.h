#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

/// The game scene (build index 1): one run with its player, screen, panels and services.
class GameScene {
public:
    /// Builds the scene's objects into `world` (a scene builder).
    static void Build(engine::World& world);
    /// The services every scene carries: game manager, audio and music managers, language table.
    static void BuildServices(engine::World& world);

    /// The player steers with the development axes instead of the attitude sensor: for a front
    /// end that has keys but no tilt.
    static inline bool useDevelopmentAxes = false;
    /// The game manager's debug mode: shows the debug panel with the player's tilt shake.
    static inline bool debugMode = false;
    /// Language key of the tutorial's first sentence, which says how this front end steers.
    static inline const char* steerKey = "tutorial_tilt";
};

}  // namespace tiltstreak
