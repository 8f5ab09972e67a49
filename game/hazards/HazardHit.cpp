/*
 * Applies the consequences of a harmful touch, shared by baits and blasters. The player script is
 * sought through the touching object's parents, and if there is none only the health loss is
 * skipped.
 */
#include "game/hazards/HazardHit.h"

#include "engine/core/Core.h"
#include "game/effects/DynamicBackground.h"
#include "game/gameplay/StreakSystem.h"
#include "game/player/PlayerScript.h"

namespace tiltstreak {

void HitPlayer(engine::SceneObject& touching) {
    if (auto* script = touching.GetInParent<PlayerScript>())
        script->DecreaseHealth(1);
    if (StreakSystem::Instance)
        StreakSystem::Instance->FinishStreak();
    if (DynamicBackground::Instance)
        DynamicBackground::Instance->Warning();
}

}  // namespace tiltstreak
