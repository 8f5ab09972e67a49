/*
 * Ties build indices 0 and 1 to builder callbacks, each holding its own copy of the options, so
 * the caller's object may go away.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Core.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScene.h"

namespace tiltstreak {

void RegisterGameScenes(engine::World& world, const SceneOptions& options) {
    world.RegisterScene(0, [options](engine::World& scene) { MenuScene::Build(scene, options); });
    world.RegisterScene(1, [options](engine::World& scene) { GameScene::Build(scene, options); });
}

}  // namespace tiltstreak
