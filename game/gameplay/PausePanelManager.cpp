/*
 * Opens and closes an animated panel and moves the game state between PAUSED and INGAME. Pause
 * shows the panel, and Continue starts its closing animations, then goes either through a timed
 * count or straight to Resume, which hands control back to the run. The `resuming` flag spans the
 * count: it blocks a second Continue and tells Interrupt whether there is anything to stop. Retry
 * and GoBackMainMenu leave by loading a scene instead.
 */
#include "game/gameplay/PausePanelManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/GameManager.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;
using GameArchitecture::GameManager;
using GameArchitecture::GameState;

namespace {

void PlayRandomPitch(const std::string& name, float minPitch, float maxPitch) {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClipWithRandomPitch(name, minPitch, maxPitch);
}

void SetReverb(bool on) {
    if (MusicManager::Instance)
        MusicManager::Instance->ChangeActivityOfReverb(on);
}

void SetState(GameState state) {
    if (GameManager::Instance)
        GameManager::Instance->SetGameState(state);
}

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator)
        animator->SetTrigger(name);
}

}  // namespace

void PausePanelManager::OnCreate() {
    animator = Get<engine::Animator>();
    button = Get<engine::Button>();
}

void PausePanelManager::Pause(bool changeGameState) {
    PlayRandomPitch("click", 0.8f, 1.2f);
    // Continue makes this button inert, so each opening has to enable it again.
    if (button)
        button->interactable = true;
    if (changeGameState)
        SetState(GameState::PAUSED);
    if (pauseButton)
        pauseButton->SetActive(false);
    Trigger(animator, "pause");
    Trigger(scores, "rise");
    SetReverb(true);
    for (const auto& panelButton : panelButtons) {
        if (panelButton)
            panelButton->Object().SetActive(true);
    }
}

void PausePanelManager::Continue() {
    if (resuming)
        return;
    PlayRandomPitch("click", 0.8f, 1.2f);
    if (button)
        button->interactable = false;
    Trigger(animator, "continue");
    Trigger(scores, "decrease");
    for (const auto& panelButton : panelButtons)
        Trigger(panelButton, "continue");
    // Only a panel that really paused the game gets the count. One opened with `changeGameState`
    // false, or without a `resumeCount` text, resumes at once.
    const bool paused =
        GameManager::Instance && GameManager::Instance->gameState() == GameState::PAUSED;
    if (resumeCount && paused)
        countRoutine = StartRoutine(CountThenResume());
    else
        Resume();
}

// The game stays stopped while the count runs, so it counts in real seconds.
engine::Routine PausePanelManager::CountThenResume() {
    resuming = true;
    resumeCount->Object().SetActive(true);
    for (int number = 3; number >= 1; --number) {
        resumeCount->SetText(std::to_string(number));
        // The pitch climbs as the number falls: 1.0 for 3, 1.2 for 2, 1.4 for 1.
        if (AudioManager::Instance)
            AudioManager::Instance->PlayClip("countdown", 1.0f + 0.2f * static_cast<float>(3 - number));
        // Each number stays for 1.5 / 3 = 0.5 s. A wait in scaled time could hang here, because
        // the state is still PAUSED.
        co_await engine::RealSeconds(resumeCountSeconds / 3.0f);
    }
    resumeCount->Object().SetActive(false);
    resuming = false;
    Resume();
}

void PausePanelManager::Resume() {
    SetState(GameState::INGAME);
    if (pauseButton) {
        pauseButton->SetActive(true);
        // PauseShortcut::CanPause also checks this flag, so the Back button depends on it as much
        // as a tap does.
        if (auto* pauseButtonButton = pauseButton->Get<engine::Button>())
            pauseButtonButton->interactable = true;
    }
    // Without a count, switching the objects off right here would cut short the "continue"
    // animation that has only just been triggered.
    Invoke(&PausePanelManager::ContinueEnum, 0.33f);
}

void PausePanelManager::Interrupt() {
    if (!resuming)
        return;
    // A stopped routine never reaches its own last lines, so the flag and the number are reset
    // here by hand. Resume has not run yet, so the state never left PAUSED.
    StopRoutine(countRoutine);
    resuming = false;
    if (resumeCount)
        resumeCount->Object().SetActive(false);
    Pause(true);
}

void PausePanelManager::ContinueEnum() {
    SetReverb(false);
    for (const auto& panelButton : panelButtons) {
        if (panelButton)
            panelButton->Object().SetActive(false);
    }
}

void PausePanelManager::Retry() {
    PlayRandomPitch("change", 0.9f, 1.1f);
    if (GameManager::Instance)
        GameManager::Instance->LoadScene(-1);
}

void PausePanelManager::GoBackMainMenu() {
    PlayRandomPitch("change", 0.9f, 1.1f);
    if (GameManager::Instance)
        GameManager::Instance->LoadScene(0);
}

}  // namespace tiltstreak
