/*
 * Keeps a combo count alive with a countdown. Streak raises the count and refills the timer, and
 * OnFrame drains it, shows the remaining fraction on the slider and, on expiry, hands the count to
 * Game as a bonus before FinishStreak clears everything. Calling FinishStreak directly drops the
 * count unpaid.
 */
#include "game/gameplay/StreakSystem.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/effects/DynamicBackground.h"
#include "game/gameplay/Game.h"

namespace tiltstreak {

void StreakSystem::OnCreate() {
    Instance = this;
    if (streakText)
        streakTextAnim = streakText->Object().Get<engine::Animator>();
    if (streakSlider)
        streakSliderAnim = streakSlider->Object().Get<engine::Animator>();
    // The scene's value moves to `streakTimerInstance` as the refill amount, and `streakTimer`
    // becomes the running clock, at 0 while no streak runs.
    streakTimerInstance = streakTimer;
    streakTimer = 0.0f;
}

void StreakSystem::Streak() {
    streak += 1;
    if (streakText)
        streakText->SetText(std::to_string(streak) + "X");
    if (DynamicBackground::Instance)
        DynamicBackground::Instance->ChangeLevel(streak);
    if (streak == 1) {
        if (streakSliderPS)
            streakSliderPS->Play();
        if (streakTextAnim)
            streakTextAnim->SetTrigger("enable");
        if (streakSliderAnim)
            streakSliderAnim->SetTrigger("start");
    } else if (streakTextAnim) {
        streakTextAnim->SetTrigger("streak");
    }
    streakTimer = streakTimerInstance;
}

void StreakSystem::OnFrame() {
    // Death freezes the timer, so a streak still running then is not paid from here.
    if (Game::Instance && Game::Instance->isDead)
        return;
    if (streak > 0)
        streakTimer -= engine::Time::deltaTime();
    if (streakSlider && streakTimerInstance > 0.0f)
        streakSlider->SetValue(streakTimer / streakTimerInstance);
    // The test is strict: an idle timer rests at exactly 0 and must not fire. The bonus goes first
    // because FinishStreak zeroes the count; a streak of 4 pays 4.
    if (streakTimer < 0.0f) {
        if (Game::Instance)
            Game::Instance->GainStreak(streak);
        FinishStreak();
    }
}

void StreakSystem::FinishStreak() {
    if (streak == 0)
        return;
    streak = 0;
    if (DynamicBackground::Instance)
        DynamicBackground::Instance->ChangeLevel(0);
    if (streakTextAnim)
        streakTextAnim->SetTrigger("disable");
    if (streakSliderAnim)
        streakSliderAnim->SetTrigger("end");
    Invoke(&StreakSystem::CleanStreakText, 0.25f);
    streakTimer = 0.0f;
    if (streakSliderPS)
        streakSliderPS->Stop();
}

float StreakSystem::GetPitch() const {
    // With the default limits a streak of 3 gives 1.3, and from 10 on the result stays at 2.0.
    return std::min(minPitch + 0.1f * static_cast<float>(streak), maxPitch);
}

void StreakSystem::CleanStreakText() {
    if (streakText)
        streakText->SetText("");
}

}  // namespace tiltstreak
