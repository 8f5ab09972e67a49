#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "game/player/DragInput.h"
#include "game/player/Steering.h"

namespace engine {
class ParticleSystem;
class RigidBody2D;
}  // namespace engine

namespace tiltstreak {

class PlayerCollisionScript;
class PlayerMovementScript;
class PlayerShadow;

/// The player: reads the tilt, sets the speed from the streak, takes hits, dies and revives.
class PlayerScript : public engine::Behaviour {
public:
    engine::Template playerPS;
    engine::Ref<PlayerMovementScript> movementScript;
    engine::Ref<PlayerCollisionScript> collisionScript;
    engine::Ref<engine::ParticleSystem> lineFX;
    engine::Ref<PlayerShadow> playerShadow;
    engine::Ref<engine::RigidBody2D> rb;
    /// World units per second: the base speed in the scene, the current speed once running.
    float moveSpeed = 4.0f;
    int32_t health = 3;
    float minSpeed = 0.0f;
    /// Scene data: what each step of the streak adds to the speed, and the most it may reach.
    float speedPerStreak = 0.5f;
    float maxSpeed = 12.0f;
    engine::Vector2 moveInput{};
    engine::Quaternion gyro{};
    bool isDead = false;
    /// Seconds left of the death shake loop.
    float deadShakeTime = 0.5f;
    /// Steers with the development axes instead of the gyroscope.
    bool inEditor = false;
    /// Scene data: the share of the development axes' input that steers, so that a held key
    /// moves the player as a firm tilt does.
    float axisShare = 1.0f;
    /// The player's calibration, sensitivity and tilt-or-drag choice, read at creation.
    Steering steering;
    DragInput drag;

    static constexpr int32_t maxHealth = 3;

    /// Loses `value` health points and one bar; dies at 0 or below.
    void DecreaseHealth(int32_t value);
    /// Gains `value` health points and one bar; a point of score instead of a fourth health.
    void IncreaseHealth(int32_t value);
    /// Shadow back, tilt shake back, one health point.
    void OnRevive();
    /// Music reverb on for 0.5 s (scaled).
    engine::Routine Trip();
    /// The death sequence; hands over to the run controller.
    engine::Routine Die();
    /// One strong camera shake per frame while deadShakeTime lasts.
    engine::Routine DeadShake();
    /// Blasters report their blast here (world units, newtons); the player only logs it.
    void AddExplosionForce2D(const engine::Vector3& explosionOrigin, float explosionForce,
                             float explosionRadius);

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
