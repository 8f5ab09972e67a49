#pragma once

namespace engine {
class World;
}

namespace tiltstreak {

struct Hud;

/// The bar at the foot of a replay on show: what it is, its speed and the way out. Drawn pieces
/// only, no buttons: the game's own buttons take the replay's taps, the bar the player's.
class ReplayBar {
public:
    static void Build(engine::World& world, const Hud& hud);
};

}  // namespace tiltstreak
