#pragma once

namespace engine {
class World;
}

namespace GameArchitecture {
class GameManager;
}

namespace tiltstreak {

struct SceneOptions;

/// The services every scene carries: the game manager with the named colours, the audio manager
/// with the sound catalogue, the music manager with its tracks, and the language table. The first
/// scene's services live on through scene loads; a later scene's copies remove themselves.
class Services {
public:
    /// Returns this scene's own game manager (the one that lives on may be an older one).
    static GameArchitecture::GameManager& Build(engine::World& world, const SceneOptions& options);
};

}  // namespace tiltstreak
