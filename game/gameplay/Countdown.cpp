/*
 * Runs a label and a tone sequence side by side from each activation: OnFrame counts the timer
 * down and writes it, while SFXEnum sounds and recolours after its own waits. Both go by scaled
 * time, which keeps them in step.
 */
#include "game/gameplay/Countdown.h"

#include "engine/ui/RichText.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;
using GameArchitecture::GameManager;

namespace {

void Tone(const std::string& name, float pitch) {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip(name, pitch);
}

}  // namespace

void Countdown::OnCreate() {
    text = Get<engine::RichText>();
}

void Countdown::OnActivate() {
    StartRoutine(SFXEnum());
    // Starts at 4 because the label drops the fraction: 3.98 shows 3, so 3, 2, 1 and 0 each stand
    // for about a second.
    timer = 4.0f;
}

void Countdown::OnFrame() {
    timer -= engine::Time::deltaTime();
    if (text)
        text->SetText(std::to_string(static_cast<int>(timer)));
    if (timer <= 0.0f)
        Object().SetActive(false);
}

engine::Routine Countdown::SFXEnum() {
    Tone(sfxName, 1.0f);
    co_await engine::Seconds(1.0f);
    if (text && GameManager::Instance)
        text->SetColor(GameManager::Instance->GetColor("menu02"));
    Tone(sfxName, 1.2f);
    co_await engine::Seconds(1.0f);
    if (text && GameManager::Instance)
        text->SetColor(GameManager::Instance->GetColor("cr02"));
    Tone(sfxName, 1.4f);
}

}  // namespace tiltstreak
