/*
 * Loads scene 1 into a GameWorld and gives tests short ways to reach the objects of that run. The
 * accessors go through the game's static instances at the time of the call and keep no pointers,
 * so they work only once the constructor has loaded the scene.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RichText.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/player/HealthManager.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"

namespace testing_support {

/// The game scene, headless, with the views a run's tests read.
class RunFixture {
public:
    // A negative value writes nothing, which leaves the key unset. Any other value is stored
    // before the load, so the scene already finds it when it starts.
    explicit RunFixture(int storedPlaybutton = -1) {
        if (storedPlaybutton >= 0)
            world.Settings().SetInt(tiltstreak::keys::playbutton, storedPlaybutton);
        world.Load(1);
    }

    GameWorld world;

    tiltstreak::Game& Game() { return *tiltstreak::Game::Instance; }
    tiltstreak::PlayerScript& Player() { return *Game().player; }
    GameArchitecture::GameManager& Manager() { return *GameArchitecture::GameManager::Instance; }
    bool ReverbOn() { return tiltstreak::MusicManager::Instance->audioReverbFilter->IsEnabled(); }
    // Returns the source of the first sound with this name. An unknown name throws, so a
    // misspelling ends the test with a message instead of handing back a null source.
    engine::AudioSource& Voice(const std::string& name) {
        for (auto& sound : GameArchitecture::AudioManager::Instance->sounds) {
            if (sound.name == name)
                return *sound.source;
        }
        throw std::runtime_error("no sound " + name);
    }
    std::string PanelState() { return Game().diePanel->animator->CurrentStateName(); }
    int Stored(const char* key, int fallback = -99) {
        return world.Settings().GetInt(key, fallback);
    }

    /// Three hits from full health.
    void Kill() {
        for (int i = 0; i < 3; ++i)
            Player().DecreaseHealth(1);
    }
};

}  // namespace testing_support
