#pragma once

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

class Game;
struct Hud;

/// The death panel that opens when the run ends: the run's high score and summary, the two
/// rewarded-ad buttons (double the coins, revive) with what each gives written on it, retry and
/// back to the menu; and the ads of a death: the interstitial of every fifth death, with the
/// panel that covers the screen while it loads, and the rewarded ads behind the two buttons,
/// whose rewards the run controller takes once the ad has closed. Hands the run controller the
/// panel, its labels and the interstitial.
class DeathPanel {
public:
    static void Build(engine::World& world, const Hud& hud, Game& game);
};

}  // namespace tiltstreak
