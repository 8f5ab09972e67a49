#pragma once

#include <memory>
#include <optional>

#include "app/GameEngine.h"
#include "app/Options.h"
#include "devtools/InputScript.h"
#include "game/replay/Replay.h"
#include "game/scenes/SceneOptions.h"

namespace tiltstreak {

class FrameStep;

/// What a runner asks of the boot. A new program option that changes how the game starts is read
/// here, in Session::Prepare or Session::Start, so that every runner takes it the same way.
struct SessionDef {
    /// The command line: the seed, the start scene or sample and the input script.
    Options options;
    /// Without `--seed`: true seeds from the clock (a player's game plays new rhythms each time:
    /// the window, the browser), false takes options.seed (runs that repeat: headless, the soak).
    bool clockSeedUnlessGiven = false;
    /// False leaves the data folder alone and keeps the store in memory (the soak measures the
    /// game, not the player's files).
    bool openDataFolder = true;
    /// False builds no first scene: the runner loads its own (the soak, run after run).
    bool loadStartScene = true;
    SceneOptions scenes;
};

/// The one boot of the game, used by the window, the headless runner, the browser and the soak:
/// the data folder, the random source, the input script, the engine, the game's scenes and the
/// first scene, in that order, then a FrameStep for the runner's loop.
class Session {
public:
    explicit Session(SessionDef def);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Opens the data folder, seeds the random source and reads the input script. False, with the
    /// exit code (2), when the run cannot start; the reason is said on stderr or in the log.
    bool Prepare(int& exitCode);
    /// Builds the engine as `engineDef` says (with Video::Display it opens the port's display and
    /// device input first, a bot at the wheel when `--bot` names one), registers the game's
    /// scenes and loads the first one. False, with the exit code, when the display cannot be
    /// opened (1) or for an unknown sample (2).
    bool Start(const GameEngineDef& engineDef, int& exitCode);

    /// The script that Prepare read, for the runner to play through its own target.
    std::optional<InputScript>& Script() { return script; }
    GameEngine& Engine() const { return *engine; }
    /// The port's display and device input that Start opened; null unless Video::Display.
    engine::Display* Display() const { return display; }
    engine::DeviceInput* Device() const { return device; }
    FrameStep& Step() const { return *step; }
    /// Real seconds that registering the scenes and building the first one took in Start.
    double SceneSeconds() const { return sceneSeconds; }
    /// The seed Prepare gave the random source.
    uint64_t Seed() const { return seed; }

private:
    SessionDef def;
    std::optional<InputScript> script;
    std::unique_ptr<GameEngine> engine;
    engine::Display* display = nullptr;
    engine::DeviceInput* device = nullptr;
    std::unique_ptr<FrameStep> step;
    double sceneSeconds = 0.0;
    uint64_t seed = 0;
    std::optional<Replay> toWatch;
};

}  // namespace tiltstreak
