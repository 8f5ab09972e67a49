#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Core.h"

namespace engine {
class Button;
class RichText;
}  // namespace engine

namespace tiltstreak {

class InterstitialManager;
class LauncherManager;
class PausePanelManager;
class PlayerScript;

/// Drives one run of the game scene: the countdown and launch timeline, the score, the player's
/// death with its payout, and the two rewards of the death panel.
class Game : public engine::Behaviour {
public:
    static inline engine::Ref<Game> Instance;
    engine::Ref<PlayerScript> player;
    engine::Ref<InterstitialManager> interstitialManager;
    engine::Ref<LauncherManager> launcherManager;
    engine::Ref<engine::RichText> scoreText;
    engine::Ref<engine::RichText> highScoreText;
    /// "Coins doubled!", shown in the place of the doubling's offer once it is taken.
    engine::Ref<engine::RichText> doubleCoinText;
    /// The death panel's doubling offer, which goes once taken.
    engine::Ref<engine::SceneObject> doubleCoinButton;
    /// The death panel's line of numbers: score, best score and the coins this death paid.
    engine::Ref<engine::RichText> summaryText;
    int32_t score = 0;
    engine::Ref<PausePanelManager> diePanel;
    engine::Ref<engine::SceneObject> tutorial;
    engine::Ref<engine::SceneObject> borders;
    engine::Ref<engine::SceneObject> countdown;
    engine::Ref<engine::Button> pauseButton;
    bool isDead = false;
    bool usedDoubleCoin = false;
    std::string highScoreString;
    /// Coins the death on show pays: the score, and the doubling when taken.
    int32_t coinsPaid = 0;
    /// The score the run had when the death on show came: the doubling adds to `score`, but the
    /// run scored this.
    int32_t scoreAtDeath = 0;

    // Scoring.
    /// Adds to the score and extends the streak.
    void IncreaseScore(int32_t value);
    /// Adds a streak's bonus to the score without extending the streak.
    void GainStreak(int32_t amount);
    int32_t GetScore() const { return score; }

    /// True while the tutorial's boxes are up: nothing is launched then.
    bool TutorialShowing() const;

    // Death and rewards.
    /// The death step: high score, die streak, and the death panel 3 s (scaled) later.
    engine::Routine Die();
    /// The revive reward: coins taken back, one health point, countdown again after 1 s.
    void Revive();
    /// The double-coin reward: the score doubles and is paid once more.
    void DoubleCoin();

    // Timeline steps, called by name after their delays.
    void StartCountdown();
    void StartLaunchMachine();
    void AfterStartLaunchMachine();
    void diePanelPause();
    void IncreaseCoinAfterDie();
    void DieStreakAd();
    void CleanGameArea();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// The launch machine, once the tutorial has gone.
    engine::Routine LaunchAfterTutorial();
    void ShowScore();
    void ShowSummary();
    void ShowScoreGain();
};

}  // namespace tiltstreak
