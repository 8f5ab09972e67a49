/*
 * Puts both components on one new object and returns the GameEditor by reference, which must not
 * be used after the world is gone.
 */
#include "game/scenes/common/DeveloperPanel.h"

#include "engine/core/World.h"
#include "game/persistence/ChildEditor.h"
#include "game/persistence/GameEditor.h"

namespace tiltstreak {

GameEditor& DeveloperPanel::Build(engine::World& world) {
    engine::SceneObject& panel = world.CreateObject("DeveloperPanel");
    panel.Add<ChildEditor>().ScriptName = "GameEditor";
    return panel.Add<GameEditor>();
}

}  // namespace tiltstreak
