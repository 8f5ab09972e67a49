/*
 * Counts unscaled seconds while the run is dead and asks the game manager for a reload once the
 * limit is passed. A revive sets the count back to zero, so the next death gets its full wait.
 */
#include "game/gameplay/AttractMode.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Game.h"

namespace tiltstreak {

void AttractMode::OnFrame() {
    const Game* game = Game::Instance.get();
    GameArchitecture::GameManager* manager = GameArchitecture::GameManager::Instance.get();
    if (game == nullptr || !game->isDead || manager == nullptr) {
        deadFor = 0.0f;
        return;
    }
    deadFor += engine::Time::unscaledDeltaTime();
    if (deadFor > reloadAfter) {
        deadFor = 0.0f;
        manager->LoadScene(-1);
    }
}

}  // namespace tiltstreak
