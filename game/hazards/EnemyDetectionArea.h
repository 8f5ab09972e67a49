#pragma once

#include "engine/core/Core.h"

namespace engine {
class CircleCollider2D;
struct Collision2D;
}  // namespace engine

namespace tiltstreak {

class EnemyScript;

/// A solid ring around an enemy that takes it when the player bumps into it.
class EnemyDetectionArea : public engine::Behaviour {
public:
    engine::Ref<EnemyScript> enemyScript;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;

    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace tiltstreak
