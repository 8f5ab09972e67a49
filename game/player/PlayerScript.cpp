/*
 * Runs the player's state. Each frame the streak sets the speed, and a drag, the development axes
 * or the tilt gives an input that passes through RunTape into moveInput, which
 * PlayerMovementScript turns into velocity; the same input drives the line particles and the
 * camera shake. Health changes start the trip and death routines, and isDead silences the tilt
 * shake from Die until OnRevive. OnCreate has to run before the first frame, since it saves the
 * scene's speed as the base.
 */
#include "game/player/PlayerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/effects/Comfort.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSystem.h"
#include "game/persistence/DebugManager.h"
#include "game/player/HealthManager.h"
#include "game/player/PlayerCollisionScript.h"
#include "game/player/PlayerMovementScript.h"
#include "game/player/PlayerShadow.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

using GameArchitecture::GameManager;

namespace {

void SetReverb(bool on) {
    if (MusicManager::Instance)
        MusicManager::Instance->ChangeActivityOfReverb(on);
}

void Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    Comfort::ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
}

}  // namespace

void PlayerScript::OnCreate() {
    engine::Input::EnableGyro(true);
    rb = Get<engine::RigidBody2D>();
    movementScript = Get<PlayerMovementScript>();
    collisionScript = Get<PlayerCollisionScript>();
    if (playerShadow)
        playerShadow->Object().SetActive(true);
    // Saved before OnFrame overwrites moveSpeed; adding the streak's share to moveSpeed itself
    // would compound it every frame.
    minSpeed = moveSpeed;
    if (engine::SceneObject* line = engine::FindWithTag("LineFX"))
        lineFX = line->Get<engine::ParticleSystem>();
    steering = Steering::Load();
}

void PlayerScript::OnFrame() {
    const int streak = StreakSystem::Instance ? StreakSystem::Instance->streak : 0;
    // With the default fields a streak of 6 gives 4 + 0.5 * 6 = 7, and from 16 on the speed stays
    // at 12.
    moveSpeed = std::min(minSpeed + speedPerStreak * static_cast<float>(streak), maxSpeed);
    gyro = engine::Input::GyroAttitude();
    float x = 0.0f;
    float y = 0.0f;
    // Drag wins over the development axes, and those over the tilt. The axes skip Shape, so
    // sensitivity and inversion do not touch them; a full axis at share 1 steers with 2/3.
    if (steering.drag) {
        const engine::Vector2 input = steering.Shape(drag.Update());
        x = input.x;
        y = input.y;
    } else if (inEditor) {
        x = axisShare * 2.0f * engine::Input::GetAxis("Horizontal") / 3.0f;
        y = axisShare * 2.0f * engine::Input::GetAxis("Vertical") / 3.0f;
    } else {
        const engine::Vector2 input = steering.FromAttitude(gyro);
        x = input.x;
        y = input.y;
    }
    // The effects below use what RunTape returns, so they match the input that really moves the
    // body.
    moveInput = RunTape::Steer({x, y});
    x = moveInput.x;
    y = moveInput.y;
    if (!lineFX)
        return;
    // An input of (0.3, 0.2) gives a tilt of 0.5: 15 particles per second and a shake of 0.015.
    const float tilt = std::fabs(x + y);
    lineFX->SetRateOverTime(tilt * 30.0f);
    const float magnitude = tilt * 30.0f / 1000.0f;
    if (!isDead)
        Shake(magnitude, 2.0f, 0.5f, 1.0f);
    if (GameManager::Instance && GameManager::Instance->debugMode && DebugManager::Instance)
        DebugManager::Instance->Log(std::to_string(magnitude));
}

void PlayerScript::DecreaseHealth(int32_t value) {
    health -= value;
    if (HealthManager::Instance)
        HealthManager::Instance->DecreaseBar();
    StartRoutine(Trip());
    // A hit larger than the health left kills too: 1 - 2 = -1.
    if (health <= 0)
        StartRoutine(Die());
    Comfort::HitFeedback();
}

void PlayerScript::IncreaseHealth(int32_t value) {
    health += value;
    if (HealthManager::Instance)
        HealthManager::Instance->IncreaseBar();
    // At full health 3 + 1 is cut back to 3 and pays one point of score, however large `value`
    // was.
    if (health > maxHealth) {
        health = maxHealth;
        if (Game::Instance)
            Game::Instance->IncreaseScore(1);
    }
}

void PlayerScript::OnRevive() {
    if (playerShadow)
        playerShadow->Object().SetActive(true);
    isDead = false;
    // Goes through IncreaseHealth so that the health bar comes back along with the point.
    IncreaseHealth(1);
}

engine::Routine PlayerScript::Trip() {
    SetReverb(true);
    co_await engine::Seconds(0.5f);
    SetReverb(false);
}

// Runs to its end in one go; with no co_await inside, the co_return is what makes it a coroutine.
// The object is switched off last, after its position has placed the particles and the shake and
// the run controller's routine have been started.
engine::Routine PlayerScript::Die() {
    isDead = true;
    if (playerPS.IsValid())
        engine::Instantiate(playerPS, GetTransform().Position(), engine::Quaternion::Identity());
    StartRoutine(DeadShake());
    if (Game::Instance)
        StartRoutine(Game::Instance->Die());
    if (StreakSystem::Instance)
        StreakSystem::Instance->FinishStreak();
    if (playerShadow)
        playerShadow->Object().SetActive(false);
    Object().SetActive(false);
    co_return;
}

// Each pass takes one frame time off and starts the next pass itself. From 0.5 s at 0.2 s a frame
// the rest is 0.3, 0.1, then -0.1, so three passes shake.
engine::Routine PlayerScript::DeadShake() {
    deadShakeTime -= engine::Time::deltaTime();
    Shake(4.0f, 2.0f, 2.0f, 1.0f);
    co_await engine::EndOfFrame();
    if (deadShakeTime > 0.0f)
        StartRoutine(DeadShake());
}

void PlayerScript::AddExplosionForce2D(const engine::Vector3& /*explosionOrigin*/,
                                       float /*explosionForce*/, float /*explosionRadius*/) {
    engine::Log::Debug("force");
}

}  // namespace tiltstreak
