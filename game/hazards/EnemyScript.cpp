/*
 * Runs an enemy from spawn to burst. Shrink wears down the shadow frame by frame and ends in a
 * burst without score, while the player's touch leads to the same Destroy with score. `destroyed`
 * is shared by both paths, so whichever comes first wins.
 */
#include "game/hazards/EnemyScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundVariation.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSystem.h"
#include "game/hazards/ShrinkStep.h"

namespace tiltstreak {

void EnemyScript::OnCreate() {
    animator = Get<engine::Animator>();
    audioSource = Get<engine::AudioSource>();
}

void EnemyScript::OnFirstFrame() {
    if (audioSource)
        audioSource->SetPitch(SoundVariation::Range(0.9f, 1.1f));
    StartRoutine(Shrink());
}

engine::Routine EnemyScript::Shrink() {
    // An enemy that is already bursting has no life left to count.
    if (destroyed)
        co_return;
    // A true result means life is left: the routine starts its successor for the next frame and
    // ends itself.
    if (ShrinkStep(shadow, shrinkSpeed, minScale)) {
        co_await engine::EndOfFrame();
        StartRoutine(Shrink());
        co_return;
    }
    StartRoutine(Destroy(false, true));
}

engine::Routine EnemyScript::Destroy(bool gainScore, bool playSound) {
    if (destroyed)
        co_return;
    destroyed = true;
    if (enemyPS.IsValid())
        engine::Instantiate(enemyPS, GetTransform().Position(), engine::Quaternion::Identity());
    if (animator)
        animator->SetTrigger("Destroy");
    if (playSound && audioSource) {
        // Read before IncreaseScore extends the streak below, so the first catch of a streak
        // sounds at `minPitch`.
        audioSource->SetPitch(StreakSystem::Instance ? StreakSystem::Instance->GetPitch() : 1.0f);
        audioSource->Play();
    }
    // The object lingers for another second so that its animation and sound can play; without its
    // circle it makes no further contacts through it meanwhile.
    if (auto* circle = Get<engine::CircleCollider2D>())
        circle->SetEnabled(false);
    engine::Destroy(Object(), 1.0f);
    if (gainScore && Game::Instance)
        Game::Instance->IncreaseScore(value);
}

void EnemyScript::OnTriggerEnter(engine::Collider2D& other) {
    if (!other.Object().CompareTag("Player") || destroyed)
        return;
    StartRoutine(Destroy(true, true));
}

}  // namespace tiltstreak
