#pragma once

#include "app/GameEngine.h"
#include "engine/platform/Settings.h"
#include "game/scenes/SceneOptions.h"
#include "support/TempFolder.h"

namespace testing_support {

/// The real engine with the game's scenes, headless: scripted input, no video, loopback audio
/// and a settings store in a fresh temp folder. Tests tick it with a fixed frame time.
class GameWorld {
public:
    explicit GameWorld(const tiltstreak::GameEngineDef& def = {});
    ~GameWorld();

    engine::World& World() { return engine.World(); }
    engine::ScriptedInput& Input() { return *engine.Scripted(); }
    tiltstreak::GameEngine& Engine() { return engine; }
    engine::Settings& Settings() { return engine::Settings::Current(); }
    const std::string& DataDir() const { return dir.String(); }

    /// The scenes load with these options from the next load on (they start with the defaults).
    void SetSceneOptions(const tiltstreak::SceneOptions& options);
    /// Loads a scene at once (build index 0 menu, 1 game).
    void Load(int buildIndex);
    /// Runs `count` frames of `frameSeconds` real seconds each.
    void Frames(int count, float frameSeconds = 1.0f / 60.0f);
    /// Runs frames of 1/60 s until `seconds` more of real time have passed.
    void RunSeconds(float seconds);

private:
    testsupport::TempFolder dir;
    tiltstreak::GameEngine engine;
};

}  // namespace testing_support
