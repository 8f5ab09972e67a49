#include "game/gameplay/Game.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/ads/InterstitialManager.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/gameplay/StreakSystem.h"
#include "game/hazards/BaitScript.h"
#include "game/hazards/EnemyScript.h"
#include "game/hazards/LauncherManager.h"
#include "game/player/PlayerScript.h"
#include "game/replay/RunTape.h"
#include "game/text/LocalFormat.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;
using GameArchitecture::GameManager;

namespace {

void SetReverb(bool on) {
    if (MusicManager::Instance)
        MusicManager::Instance->ChangeActivityOfReverb(on);
}

void PlaySound(const std::string& name) {
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip(name);
}

void SetLabelActive(const engine::Ref<engine::RichText>& label, bool active) {
    if (label)
        label->Object().SetActive(active);
}

}  // namespace

void Game::OnCreate() {
    Instance = this;
    if (engine::SceneObject* playerObject = engine::FindWithTag("Player"))
        player = playerObject->Get<PlayerScript>();
    ShowScore();
    Invoke(&Game::StartCountdown, 1.0f);
    engine::Settings& settings = engine::Settings::Current();
    const bool fromPlayButton = settings.GetInt(keys::playbutton, keys::playbuttonDefault) == 1;
    // A replay on show stores nothing, and opens as its run did whatever this store says.
    const bool watching = RunTape::Watching();
    if (fromPlayButton && !watching)
        settings.SetInt(keys::playbutton, 0);
    // Once is enough: a player who has read it plays at once, and asks for it again in the
    // settings.
    const bool showTutorial = RunTape::Tutorial(
        fromPlayButton && settings.GetInt(keys::tutorialSeen, keys::tutorialSeenDefault) == 0);
    if (showTutorial && tutorial && !watching)
        settings.SetInt(keys::tutorialSeen, 1);
    if (tutorial)
        tutorial->SetActive(showTutorial);
}

void Game::OnFirstFrame() {
    SetReverb(true);
    if (borders)
        borders->SetActive(true);
}

void Game::StartCountdown() {
    if (borders)
        borders->SetActive(true);
    if (countdown)
        countdown->SetActive(true);
    Invoke(&Game::StartLaunchMachine, 3.0f);
}

void Game::StartLaunchMachine() {
    SetReverb(false);
    if (borders) {
        if (auto* animator = borders->Get<engine::Animator>())
            animator->SetTrigger("disappear");
    }
    Invoke(&Game::AfterStartLaunchMachine, 0.6f);
    if (launcherManager)
        StartRoutine(LaunchAfterTutorial());
}

// A new player reads the boxes over an empty field; the rhythm starts as the last one closes.
engine::Routine Game::LaunchAfterTutorial() {
    co_await engine::Until([this] { return !TutorialShowing(); });
    // Checked again because the wait can last for many frames and the reference may have emptied
    // meanwhile.
    if (launcherManager)
        co_await launcherManager->LaunchMachine();
}

// What the game does about the tutorial follows the run's tape: a replay's tutorial closes when
// the recorded one did, however long its sentences take to type in this language.
bool Game::TutorialShowing() const {
    return RunTape::TutorialShowing(tutorial && tutorial->ActiveInHierarchy());
}

void Game::AfterStartLaunchMachine() {
    if (borders)
        borders->SetActive(false);
}

void Game::ShowScore() {
    if (scoreText)
        scoreText->SetText(LocalFormat::Number(score));
}

void Game::IncreaseScore(int32_t value) {
    score += value;
    // The points are added before the streak step and the label is written after it, so a change
    // that Streak makes to the score is in the number shown.
    if (StreakSystem::Instance)
        StreakSystem::Instance->Streak();
    ShowScoreGain();
}

void Game::GainStreak(int32_t amount) {
    score += amount;
    ShowScoreGain();
}

void Game::ShowScoreGain() {
    ShowScore();
    if (scoreText) {
        if (auto* animator = scoreText->Object().Get<engine::Animator>())
            animator->SetTrigger("score");
    }
}

engine::Routine Game::Die() {
    engine::Settings& settings = engine::Settings::Current();
    {
        // The high score and the death count are one change.
        const engine::Settings::Batch death(settings);
        const int32_t hs = settings.GetInt(keys::highScore, keys::highScoreDefault);
        if (score > hs) {
            highScoreString = MultiLang::GetTranslation("new_high_score");
            if (!RunTape::Watching())
                settings.SetInt(keys::highScore, score);
        } else {
            highScoreString =
                MultiLang::GetTranslation("high_score") + " " + LocalFormat::Number(hs);
        }
        SetLabelActive(highScoreText, true);
        DieStreakAd();
    }
    if (pauseButton)
        pauseButton->interactable = false;
    isDead = true;
    Invoke(&Game::diePanelPause, 3.0f);
    co_await engine::NextFrame();
}

void Game::DieStreakAd() {
    // A replay on show is watched, not played: it counts no death and shows no ad.
    if (RunTape::Watching())
        return;
    engine::Settings& settings = engine::Settings::Current();
    const int32_t deaths = settings.GetInt(keys::dieStreak, keys::dieStreakDefault) + 1;
    if (deaths < 5) {
        settings.SetInt(keys::dieStreak, deaths);
    } else {
        settings.SetInt(keys::dieStreak, 0);
        if (interstitialManager && RunTape::AdsLive())
            interstitialManager->Request();
    }
}

void Game::diePanelPause() {
    if (usedDoubleCoin)
        SetLabelActive(doubleCoinText, true);
    Invoke(&Game::IncreaseCoinAfterDie, 1.0f);
    if (highScoreText)
        highScoreText->SetText(highScoreString);
    coinsPaid = score;
    scoreAtDeath = score;
    ShowSummary();
    if (diePanel)
        diePanel->Pause(false);
    // The panel brings its buttons back; a doubling is taken once per run.
    if (usedDoubleCoin && doubleCoinButton)
        doubleCoinButton->SetActive(false);
    CleanGameArea();
}

void Game::CleanGameArea() {
    const std::vector<engine::SceneObject*> enemies = engine::FindAllWithTag("Enemy");
    const std::vector<engine::SceneObject*> baits = engine::FindAllWithTag("Bait");
    engine::Log::Info(std::to_string(enemies.size()));
    engine::Log::Info(std::to_string(baits.size()));
    for (engine::SceneObject* enemy : enemies) {
        // The removal routines are started on this object, not on the enemies and baits they
        // remove.
        if (auto* script = enemy->Get<EnemyScript>())
            StartRoutine(script->Destroy(false, false));
    }
    for (engine::SceneObject* bait : baits) {
        if (auto* script = bait->Get<BaitScript>())
            StartRoutine(script->Destroy(false));
    }
}

void Game::ShowSummary() {
    if (!summaryText)
        return;
    const int32_t best = engine::Settings::Current().GetInt(keys::highScore, keys::highScoreDefault);
    summaryText->SetText(
        MultiLang::GetTranslation("summary_score") + " " + LocalFormat::Number(scoreAtDeath) +
        " · " + MultiLang::GetTranslation("summary_best") + " " + LocalFormat::Number(best) +
        " · +" + LocalFormat::Number(coinsPaid) + " G");
}

void Game::IncreaseCoinAfterDie() {
    if (GameManager::Instance && !RunTape::Watching())
        GameManager::Instance->IncreaseGCoin(score);
}

void Game::Revive() {
    PlaySound("gypro");
    if (highScoreText)
        highScoreText->SetText("");
    SetLabelActive(highScoreText, false);
    SetLabelActive(doubleCoinText, false);
    if (player)
        player->Object().SetActive(true);
    if (GameManager::Instance && !RunTape::Watching())
        GameManager::Instance->DecreaseGCoin(score);
    if (player)
        player->OnRevive();
    if (diePanel)
        diePanel->Continue();
    isDead = false;
    Invoke(&Game::StartCountdown, 1.0f);
}

void Game::DoubleCoin() {
    usedDoubleCoin = true;
    PlaySound("gypro");
    // Not a streak step: that would pop the run's streak bar and "1X" up behind the panel, and
    // start a streak the dead player never played for.
    GainStreak(score);
    if (GameManager::Instance && !RunTape::Watching())
        GameManager::Instance->IncreaseGCoin(score);
    coinsPaid += score;
    ShowSummary();
    if (doubleCoinButton)
        doubleCoinButton->SetActive(false);
    SetLabelActive(doubleCoinText, true);
}

}  // namespace tiltstreak
