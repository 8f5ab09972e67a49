#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

class GameEditor;

/// The developer settings panel: one object holding the GameEditor's inputs, marked with a
/// ChildEditor naming that script. The developer tools build it in a world of their own, fill
/// its inputs from the command line and act through it; it is never part of a scene the game
/// plays.
class DeveloperPanel {
public:
    static GameEditor& Build(engine::World& world);
};

}  // namespace tiltstreak
