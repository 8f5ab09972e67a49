#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/GameColor.h"
#include "game/core/GameState.h"

namespace engine {
class Animator;
}

namespace GameArchitecture {

/// Owns the game state and with it the time scale, the coin balance, the named colours and scene
/// loading through the closing transition. With DontDestroy the first instance survives scene loads
/// and later copies remove themselves.
class GameManager : public engine::Behaviour {
public:
    GameState _gameState = GameState::INGAME;
    bool DontDestroy = false;
    static inline engine::Ref<GameManager> Instance;
    bool debugMode = false;
    engine::Ref<engine::SceneObject> debugPanel;
    std::vector<GameColor> colors;
    bool paused = false;
    int32_t gCoin = 0;

    // State.
    GameState gameState() const { return _gameState; }
    /// Stores the state and applies it.
    void SetGameState(GameState state);
    /// Stores the number as the state and applies it.
    void GameStateChanger(int32_t changeToIndex);
    /// PAUSED stops scaled time (time scale 0), INGAME runs it (1); logs the state.
    void ChangeGameState();

    // Coins.
    int32_t GetGCoin() const { return gCoin; }
    /// Adds coins (saturating at the largest 32-bit value), stores and shows the balance.
    void IncreaseGCoin(int32_t value);
    /// Takes coins, never below 0, stores and shows the balance.
    void DecreaseGCoin(int32_t value);

    /// The colour of the first entry named exactly `name`; opaque white when none is.
    engine::Color GetColor(const std::string& name) const;

    /// Loads build index `index` (-1: the scene loaded now) in play (INGAME, time scale 1), through
    /// the closing animation of the object tagged "Transition" when there is one.
    void LoadScene(int index);
    /// Sends "end" to `anim`, waits the length (scaled seconds) of its current state, then loads.
    engine::Routine LoadSceneEnum(int index, engine::Ref<engine::Animator> anim);

    void OnCreate() override;

private:
    void RefreshCoinLabel();
};

}  // namespace GameArchitecture
