#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
}  // namespace engine

namespace tiltstreak {

/// The player's prey: bursts with its own sound at the streak's pitch and scores when touched,
/// and bursts on its own when its shrinking shadow runs out.
class EnemyScript : public engine::Behaviour {
public:
    /// Its local x scale is the enemy's life clock.
    engine::Ref<engine::SceneObject> shadow;
    engine::Template enemyPS;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
    int value = 1;
    /// The shadow loses shrinkSpeed / 100000 of scale per frame.
    float shrinkSpeed = 100.0f;
    float minScale = 0.3f;
    bool destroyed = false;

    /// Bursts the enemy and removes it one scaled second later; only the first call acts, so an
    /// enemy scores and sounds at most once.
    engine::Routine Destroy(bool gainScore, bool playSound);
    /// One per-frame step of the life clock.
    engine::Routine Shrink();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace tiltstreak
