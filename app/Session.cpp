/*
 * Boots the game in two stages, Prepare and then Start. Prepare needs no engine: it opens the data
 * folder, seeds the random numbers and loads the script and the replay to watch, so a bad argument
 * is reported before a window opens. Start opens the display and input where asked, builds the
 * engine around them, loads the first scene and makes the FrameStep. Each sets the exit code for a
 * failure beforehand and clears it to 0 only at its end.
 */
#include "app/Session.h"

#include <chrono>
#include <cstdio>

#include "app/AttractInput.h"
#include "app/DataFolderSetup.h"
#include "app/FrameStep.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Random.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayViewer.h"
#include "game/replay/RunTape.h"
#include "game/scenes/GameScenes.h"
#include "game/text/ShippedLanguages.h"
#include "samples/SampleRegistry.h"

namespace tiltstreak {

Session::Session(SessionDef def) : def(std::move(def)) {}

Session::~Session() = default;

bool Session::Prepare(int& exitCode) {
    exitCode = 2;
    if (def.openDataFolder && !OpenDataFolder())
        return false;
    const Options& options = def.options;
    // A given --seed wins even where the clock may seed; without one, clockSeedUnlessGiven picks
    // between the clock and the default.
    seed = options.seedGiven || !def.clockSeedUnlessGiven ? options.seed
                                                          : engine::LocalClock::NowTicks();
    engine::Random::Seed(seed);
    // Each run takes a seed of its own from here on, which its replay keeps.
    RunTape::SeedRuns(seed, 1.0f / options.fps);
    if (!InputScript::LoadOption(options.script, script))
        return false;
    if (!options.watch.empty()) {
        std::string why;
        toWatch = ReplayCodec::Load(options.watch, why);
        if (toWatch && !ReplayViewer::Playable(*toWatch, why))
            why = "it was recorded by version " + toWatch->version + " and this is version " +
                  std::string(engine::AppInfo::Version()) + ", which would play another run";
        // `why` doubles as the failure mark: a replay that loaded but cannot be played here is
        // still held in `toWatch`, and only the text tells it from a good one.
        if (!toWatch || !why.empty()) {
            std::fprintf(stderr, "tiltstreak: --watch: %s\n", why.c_str());
            return false;
        }
    }
    exitCode = 0;
    return true;
}

bool Session::Start(const GameEngineDef& engineDef, int& exitCode) {
    std::unique_ptr<engine::Display> openedDisplay;
    std::unique_ptr<engine::InputSource> input;
    if (engineDef.video == GameEngineDef::Video::Display) {
        // A display or input that will not open exits with 1; failures after that exit with 2.
        exitCode = 1;
        std::string error;
        openedDisplay = engine::Display::Open(engineDef.display, error);
        if (!openedDisplay) {
            std::fprintf(stderr, "tiltstreak: cannot open the game window: %s\n", error.c_str());
            return false;
        }
        std::unique_ptr<engine::DeviceInput> openedInput =
            engine::DeviceInput::Open(engineDef.input);
        if (!openedInput) {
            std::fprintf(stderr, "tiltstreak: this build reads no device input\n");
            return false;
        }
        // Plain pointers are taken before ownership moves on below; they do not keep the objects
        // alive.
        display = openedDisplay.get();
        device = openedInput.get();
        // Without a bot the device is the input by itself; with one, AttractInput takes over both.
        if (std::unique_ptr<Bot> bot = MakeBot(def.options.bot)) {
            input = std::make_unique<AttractInput>(std::move(openedInput), std::move(bot));
        } else {
            input = std::move(openedInput);
        }
    }
    exitCode = 2;
    engine = std::make_unique<GameEngine>(engineDef, std::move(openedDisplay), std::move(input));
    const auto scenesStart = std::chrono::steady_clock::now();
    engine::World& world = engine->World();
    // The device's language is shown until the player picks one.
    if (!def.options.deviceLanguages.empty())
        def.scenes.defaultLanguage = ShippedLanguages::ForDevice(def.options.deviceLanguages);
    RegisterGameScenes(world, def.scenes);
    if (def.loadStartScene) {
        std::optional<int> startScene =
            SampleRegistry::StartScene(world, def.options.scene, def.options.sample);
        // A replay to watch opens the game scene, as it played; it leaves to the menu.
        if (toWatch && startScene) {
            // Has to be queued before LoadSceneNow starts the scene. An invalid start scene skips
            // this and still fails below, so a replay does not hide a bad --sample.
            RunTape::PlayNext(std::move(*toWatch), RunTape::Mode::Watch);
            startScene = 1;
        }
        if (!startScene)
            return false;
        world.LoadSceneNow(*startScene);
    }
    // Covers registering and loading the scenes, but not building the engine.
    sceneSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - scenesStart).count();
    step = std::make_unique<FrameStep>(*engine);
    exitCode = 0;
    return true;
}

}  // namespace tiltstreak
