#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

struct MenuPages;

/// The level rewards: the card on the main page with a row of level panels, one paid per
/// rewarded interstitial watched through its button, behind the gift timer; and the pop-up that
/// announces a paid gift, above every page.
class LevelRewards {
public:
    static void Build(engine::World& world, engine::SceneObject& canvas, const MenuPages& pages);
};

}  // namespace tiltstreak
