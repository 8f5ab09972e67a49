#include "game/scenes/GameScenes.h"

#include "engine/core/Core.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScene.h"

namespace tiltstreak {

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(0, &BuildMenuScene);
    world.RegisterScene(1, &GameScene::Build);
}

}  // namespace tiltstreak
