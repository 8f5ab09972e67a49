/*
 * Runs a bait from its first frame to its burst. Shrink steps the shadow down and restarts itself
 * after the frame's end; when the step reports that nothing is left, it starts a silent Destroy. A
 * touch by the player hurts them and starts Destroy with sound. Both paths share the destroyed
 * flag, so whichever comes first decides how the bait ends.
 */
#include "game/hazards/BaitScript.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/hazards/HazardHit.h"
#include "game/hazards/ShrinkStep.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void BaitScript::OnCreate() {
    animator = Get<engine::Animator>();
}

void BaitScript::OnFirstFrame() {
    StartRoutine(Shrink());
}

engine::Routine BaitScript::Shrink() {
    // A bait that is already bursting has no life left to count.
    if (destroyed)
        co_return;
    if (ShrinkStep(shadow, shrinkSpeed, minScale)) {
        co_await engine::EndOfFrame();
        StartRoutine(Shrink());
        co_return;
    }
    StartRoutine(Destroy(false));
}

engine::Routine BaitScript::Destroy(bool playSound) {
    if (destroyed)
        co_return;
    destroyed = true;
    if (baitPS.IsValid())
        engine::Instantiate(baitPS, GetTransform().Position(), engine::Quaternion::Identity());
    if (animator)
        animator->SetTrigger("Destroy");
    // The object stays in the scene for another second, so its collider goes off now to end
    // further contacts.
    if (auto* circle = Get<engine::CircleCollider2D>())
        circle->SetEnabled(false);
    if (playSound && AudioManager::Instance)
        AudioManager::Instance->PlayClipWithRandomPitch("explosion", 0.9f, 1.1f);
    engine::Destroy(Object(), 1.0f);
}

void BaitScript::OnTriggerEnter(engine::Collider2D& other) {
    if (!other.Object().CompareTag("Player") || destroyed)
        return;
    HitPlayer(other.Object());
    StartRoutine(Destroy(true));
}

}  // namespace tiltstreak
