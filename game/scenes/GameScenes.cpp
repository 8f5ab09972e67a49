#include "game/scenes/GameScenes.h"

#include "engine/core/Core.h"

namespace tiltstreak {

void RegisterGameScenes(engine::World& world) {
    // Both scenes hold a single marker object until their builders exist.
    for (int index : {0, 1}) {
        world.RegisterScene(
            index, [index](engine::World& w) { w.CreateObject(index == 0 ? "Menu" : "Game"); });
    }
}

}  // namespace tiltstreak
