/*
 * Loads scene 1, clears the launcher's object list and looks up the player, so that a test can
 * spawn hazards relative to the player and count what is left. SetUp must finish before the body
 * uses the borrowed pointers; a failed assertion there skips the body. Score and streak are read
 * from the game's singletons.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devtools/Bots.h"
#include "engine/core/Core.h"
#include "engine/platform/Random.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSystem.h"
#include "game/hazards/LauncherManager.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"

namespace testing_support {

/// The game scene with the launch machine emptied, so a test places every hazard itself, and the
/// player held still wherever the test puts it.
class HazardScene : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load(1);
        // Seeding after the load starts the test's draws from one state, however many the load
        // used.
        engine::Random::Seed(1);
        machine = game.World().FindObjectOfType<tiltstreak::LauncherManager>();
        ASSERT_NE(machine, nullptr);
        machine->objects.clear();
        player = game.World().FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        script = player->Get<tiltstreak::PlayerScript>();
        tiltstreak::Steer(game.Input(), 0.0f, 0.0f);
        game.Frames(1);
    }
    // The time scale is static, so a test's change would otherwise carry over into the next.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::SceneObject& Spawn(const engine::Template& recipe, engine::Vector3 offset = {}) {
        return engine::Instantiate(recipe, player->transform.Position() + offset,
                                   engine::Quaternion::Identity());
    }
    /// Objects named `name` alive now.
    size_t Count(const std::string& name) {
        size_t n = 0;
        // The conditional takes the whole && as its test, so each match adds exactly one.
        game.World().ForEachObject(
            [&](engine::SceneObject& o) { n += o.Name() == name && !o.IsDestroying() ? 1 : 0; });
        return n;
    }
    int Score() const { return tiltstreak::Game::Instance->score; }
    int Streak() const { return tiltstreak::StreakSystem::Instance->streak; }

    GameWorld game;
    tiltstreak::LauncherManager* machine = nullptr;
    engine::SceneObject* player = nullptr;
    tiltstreak::PlayerScript* script = nullptr;
};

}  // namespace testing_support
