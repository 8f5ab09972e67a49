#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
class ParticleSystem;
class RichText;
class Slider;
}  // namespace engine

namespace tiltstreak {

/// Counts score gains that follow each other within the streak time; pays the count as a bonus
/// when the timer runs out, and ends without it on a hit.
class StreakSystem : public engine::Behaviour {
public:
    static inline engine::Ref<StreakSystem> Instance;

    int streak = 0;
    float minPitch = 1.0f;
    float maxPitch = 2.0f;
    engine::Ref<engine::Slider> streakSlider;
    engine::Ref<engine::RichText> streakText;
    engine::Ref<engine::Animator> streakTextAnim;
    engine::Ref<engine::Animator> streakSliderAnim;
    engine::Ref<engine::ParticleSystem> streakSliderPS;
    /// Seconds (scaled): the streak time in the scene, the time left once created.
    float streakTimer = 3.0f;
    /// Seconds (scaled): the streak time.
    float streakTimerInstance = 0.0f;

    /// One more score gain: counts up and refills the timer.
    void Streak();
    /// Ends the running streak without a bonus; nothing without a streak.
    void FinishStreak();
    /// Pitch factor of the enemy sound for the current count, minPitch + 0.1 per step, capped.
    float GetPitch() const;
    int getStreak() const { return streak; }
    void CleanStreakText();

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
