#pragma once

#include "game/scenes/GameSceneHandles.h"
#include "game/scenes/GameSceneUi.h"

namespace tiltstreak {

/// The shop's and the ads' parts of the game scene: the player's styling from the stored items,
/// the item catalogue, the interstitial of every fifth death and the death panel's two rewarded
/// buttons.
class GameSceneShopAds {
public:
    /// Call after the player, the panels and the player's shadow are built.
    static void Add(engine::World& world, const GameSceneHandles& handles,
                    const GameSceneUi::Parts& ui);
};

}  // namespace tiltstreak
