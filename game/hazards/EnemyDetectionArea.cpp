/*
 * Forwards a solid collision with the player to the parent enemy as a scoring burst with sound.
 * The enemy is looked up once at creation, so this object must already be its child by then.
 */
#include "game/hazards/EnemyDetectionArea.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "game/hazards/EnemyScript.h"

namespace tiltstreak {

void EnemyDetectionArea::OnCreate() {
    if (engine::SceneObject* parent = Object().Parent())
        enemyScript = parent->Get<EnemyScript>();
    circleCollider2D = Get<engine::CircleCollider2D>();
}

void EnemyDetectionArea::OnCollisionEnter(const engine::Collision2D& collision) {
    if (collision.gameObject == nullptr || !collision.gameObject->CompareTag("Player"))
        return;
    // An enemy already taken through its trigger must not score a second time.
    if (!enemyScript || enemyScript->destroyed)
        return;
    engine::Log::Info("Enemy detection area touched the player");
    // The ring has its own collider, apart from the one that the enemy's Destroy switches off.
    if (circleCollider2D)
        circleCollider2D->SetEnabled(false);
    StartRoutine(enemyScript->Destroy(true, true));
}

}  // namespace tiltstreak
