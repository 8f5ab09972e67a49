#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

/// The coin pill in the menu's top-right corner, above every page: a coin and the balance, which
/// its GText label shows and the game manager refreshes after every change.
class CoinBar {
public:
    static void Build(engine::World& world, engine::SceneObject& canvas);
};

}  // namespace tiltstreak
