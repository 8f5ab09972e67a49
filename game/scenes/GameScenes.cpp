#include "game/scenes/GameScenes.h"

#include "engine/core/Core.h"
#include "game/scenes/GameScene.h"

namespace tiltstreak {

void RegisterGameScenes(engine::World& world) {
    // The menu holds a single marker object until its builder exists.
    world.RegisterScene(0, [](engine::World& w) { w.CreateObject("Menu"); });
    world.RegisterScene(1, &GameScene::Build);
}

}  // namespace tiltstreak
