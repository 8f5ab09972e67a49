/*
 * Assembles the scene of one run in a single pass, where each builder adds its objects to the
 * world and later builders take what earlier ones return. The run's tape comes first and also says
 * whether a replay is on show. The services' manager feeds the camera effects and the screen,
 * while the game, field, player and screen are passed on to the builders that follow, so the calls
 * can't be reordered freely.
 */
#include "game/scenes/GameScene.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/AttractMode.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerMovementScript.h"
#include "game/replay/RunTape.h"
#include "game/scenes/SceneOptions.h"
#include "game/scenes/common/Services.h"
#include "game/scenes/common/Transition.h"
#include "game/scenes/run/CameraEffects.h"
#include "game/scenes/run/DeathPanel.h"
#include "game/scenes/run/Field.h"
#include "game/scenes/run/Hud.h"
#include "game/scenes/run/LaunchMachine.h"
#include "game/scenes/run/PausePanel.h"
#include "game/scenes/run/Player.h"
#include "game/scenes/run/ReplayBar.h"
#include "game/scenes/run/Streak.h"
#include "game/scenes/run/TutorialDialogue.h"

namespace tiltstreak {

void GameScene::Build(engine::World& world, const SceneOptions& options) {
    // First, so that everything the scene draws from the random source follows the run's seed.
    const bool watching = RunTape::Build(world).mode == RunTape::Mode::Watch;
    GameArchitecture::GameManager& manager = Services::Build(world, options);
    CameraEffects::Build(world, manager);
    Game& game = world.CreateObject("Game").Add<Game>();
    if (options.attractMode)
        game.Object().Add<AttractMode>();
    engine::SceneObject& field = Field::Build(world, game);
    engine::SceneObject& player = Player::Build(world, field, options);
    const Hud hud = Hud::Build(world, game, manager);
    // The player never hides under the pause button or the health bars.
    if (auto* movement = player.Get<PlayerMovementScript>()) {
        // Runs only once both the player and the screen exist. Both elements must be set, since
        // each is dereferenced unchecked; a player without the movement script skips the step.
        for (const engine::Ref<engine::SceneObject>& element : {hud.pauseButton, hud.healthBars})
            movement->keepClearOf.emplace_back(element->Get<engine::RectTransform>());
    }
    Streak::Build(world, hud, field);
    TutorialDialogue::Build(world, hud, game, options.steerKey, options.continueKey);
    PausePanel::Build(world, hud, player);
    DeathPanel::Build(world, hud, game);
    LaunchMachine::Build(world, field, game);
    // Verify mode gets no bar: `watching` is true for Watch alone.
    if (watching)
        ReplayBar::Build(world, hud);
    Transition::Build(world);
}

}  // namespace tiltstreak
