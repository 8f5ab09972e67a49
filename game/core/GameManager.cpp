/*
 * Ties the game state to the engine's time scale and the paused flag, and writes each coin change
 * straight through to the settings store. OnCreate settles which manager is Instance, applies the
 * state the object was created with and reads the balance back. SetGameState stores a state and
 * ChangeGameState puts it into effect. LoadScene returns the game to INGAME first, then loads at
 * once or hands over to LoadSceneEnum, which waits for the transition's animation.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/GText.h"

namespace GameArchitecture {

namespace {

// A number outside the enum falls out of the switch and gives null, which makes ChangeGameState
// log the number instead of a name.
const char* StateName(GameState state) {
    switch (state) {
        case GameState::INGAME:
            return "INGAME";
        case GameState::PAUSED:
            return "PAUSED";
    }
    return nullptr;
}

// Callers add or subtract in 64 bits, so the result cannot wrap before it is clamped: 2147483647 +
// 1 is 2147483648 here and comes back as 2147483647.
int32_t ClampToInt32(int64_t value, int64_t lowest) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, lowest, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GameManager::OnCreate() {
    if (!DontDestroy) {
        Instance = this;
    } else if (Instance && Instance.get() != this && !Instance->Object().IsDestroying()) {
        // Instance stays with the earlier manager. One that is already being destroyed does not
        // count, and the new object takes its place in the branch below.
        engine::Destroy(Object());
    } else {
        Instance = this;
        Object().GetWorld().DontDestroyOnLoad(Object());
    }
    if (debugPanel)
        debugPanel->SetActive(debugMode);
    // The time scale is shared by the whole engine, so it is set here rather than left as the
    // previous scene had it.
    ChangeGameState();
    gCoin =
        engine::Settings::Current().GetInt(tiltstreak::keys::gCoin, tiltstreak::keys::gCoinDefault);
    // The game never stores a negative balance, so one read back is damage: start from the default
    // and store it, so the next scene does not report it again.
    if (gCoin < 0) {
        engine::Log::Error("ERROR: the stored gCoin is negative; the balance starts at 0");
        gCoin = tiltstreak::keys::gCoinDefault;
        engine::Settings::Current().SetInt(tiltstreak::keys::gCoin, gCoin);
    }
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    ChangeGameState();
}

void GameManager::GameStateChanger(int32_t changeToIndex) {
    // The cast accepts any number, so a value other than 0 or 1 is stored as it is.
    SetGameState(static_cast<GameState>(changeToIndex));
}

void GameManager::ChangeGameState() {
    const char* name = StateName(_gameState);
    const std::string number = std::to_string(static_cast<int32_t>(_gameState));
    if (_gameState == GameState::PAUSED) {
        paused = true;
        engine::Time::SetTimeScale(0.0f);
    } else if (_gameState == GameState::INGAME) {
        paused = false;
        engine::Time::SetTimeScale(1.0f);
    } else {
        // An unknown state leaves paused and the time scale at their previous values.
        engine::Log::Error("ERROR: Unknown game state: " + number);
    }
    engine::Log::Info(std::string("GAMESTATE: Game state is: ") + (name ? name : number.c_str()));
}

void GameManager::IncreaseGCoin(int32_t value) {
    gCoin = ClampToInt32(static_cast<int64_t>(gCoin) + value, std::numeric_limits<int32_t>::min());
    engine::Settings::Current().SetInt(tiltstreak::keys::gCoin, gCoin);
    RefreshCoinLabel();
}

void GameManager::DecreaseGCoin(int32_t value) {
    // With a balance of 30, taking 50 gives -20, which becomes 0. The caller is not told of the
    // shortfall, so it has to compare with GetGCoin beforehand if that matters.
    gCoin = ClampToInt32(static_cast<int64_t>(gCoin) - value, 0);
    engine::Settings::Current().SetInt(tiltstreak::keys::gCoin, gCoin);
    RefreshCoinLabel();
}

void GameManager::RefreshCoinLabel() {
    // Only the menu scene has a coin label.
    if (tiltstreak::GText::instance)
        tiltstreak::GText::instance->UpdateText();
}

engine::Color GameManager::GetColor(const std::string& name) const {
    for (const GameColor& entry : colors) {
        if (entry.name == name)
            return entry.color;
    }
    return engine::Color{};
}

void GameManager::LoadScene(int index) {
    engine::World& world = Object().GetWorld();
    if (index == -1) {
        index = world.ActiveSceneIndex();
    } else if (index == 1) {
        // Only an explicit 1 sets this flag; a reload through -1 skips the branch even when the
        // active scene is 1.
        engine::Settings::Current().SetInt(tiltstreak::keys::playbutton, 1);
    }
    const std::vector<engine::SceneObject*> transitions = world.FindAllWithTag("Transition");
    // A surviving manager would carry PAUSED into the next scene, whose run then ignores a lost
    // focus and takes the first Escape as "continue": a scene always starts in play.
    if (_gameState != GameState::INGAME)
        SetGameState(GameState::INGAME);
    // Needed even if the state was INGAME already, because the scale can be changed apart from the
    // state. LoadSceneEnum waits in scaled seconds and would not get past its wait at scale 0.
    engine::Time::SetTimeScale(1.0f);
    if (!transitions.empty()) {
        StartRoutine(LoadSceneEnum(index, transitions.front()->Get<engine::Animator>()));
    } else {
        world.LoadScene(index);
    }
}

engine::Routine GameManager::LoadSceneEnum(int index, engine::Ref<engine::Animator> anim) {
    float wait = 0.0f;
    // Without an animator the wait stays 0 and no trigger is sent, but the scene is still loaded.
    if (anim) {
        anim->SetTrigger("end");
        wait = anim->CurrentStateLength(0);
    }
    co_await engine::Seconds(wait);
    Object().GetWorld().LoadScene(index);
}

}  // namespace GameArchitecture
