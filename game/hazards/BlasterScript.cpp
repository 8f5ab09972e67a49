/*
 * Times a blast from warning to removal and lets it hurt the player within a window. PlayAudios
 * drives the sequence from the first frame and opens the window by setting canHurt; enter and stay
 * contacts both go through Hit, which ignores them until then.
 */
#include "game/hazards/BlasterScript.h"

#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/effects/Comfort.h"
#include "game/hazards/HazardHit.h"
#include "game/player/PlayerScript.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void BlasterScript::OnCreate() {
    if (engine::SceneObject* playerObject = engine::FindWithTag("Player"))
        player = playerObject->Get<PlayerScript>();
    boxCollider2D = Get<engine::BoxCollider2D>();
}

void BlasterScript::OnFirstFrame() {
    StartRoutine(PlayAudios());
}

engine::Routine BlasterScript::PlayAudios() {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("blaster_alert");
    co_await engine::Seconds(1.0f);
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("blaster");
    co_await engine::Seconds(0.5f);
    canHurt = true;
    if (player)
        player->AddExplosionForce2D(GetTransform().Position(), 10.0f, 2.0f);
    co_await engine::Seconds(1.0f);
    engine::Destroy(Object());
}

engine::Routine BlasterScript::Shake() {
    // The time left is tested after the shake, so even a shakeTime of 0 gives one shake.
    shakeTime -= engine::Time::deltaTime();
    Comfort::ShakeOnce(shakeSource, 2.0f, 2.0f, 2.0f, 2.0f);
    co_await engine::EndOfFrame();
    if (shakeTime > 0.0f)
        StartRoutine(Shake());
}

void BlasterScript::OnTriggerEnter(engine::Collider2D& other) {
    Hit(other);
}

// A player already inside the area when canHurt turns true causes no new enter event; the stay
// event lands the hit.
void BlasterScript::OnTriggerStay(engine::Collider2D& other) {
    Hit(other);
}

void BlasterScript::Hit(engine::Collider2D& other) {
    if (!other.Object().CompareTag("Player") || !canHurt)
        return;
    // This is what limits the blaster to one hit, since canHurt stays true.
    if (boxCollider2D)
        boxCollider2D->SetEnabled(false);
    HitPlayer(other.Object());
}

}  // namespace tiltstreak
