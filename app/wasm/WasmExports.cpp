// The functions the wasm module exports to its host, as the table in web/host/interface.js lists
// them (tests/wasm/interface.test.mjs checks the built module against it: a new export is a line
// there too). The module is a reactor: the host calls _initialize once, then start, then frame
// once per repaint (the browser) or in a loop (the Node harness), pushing input before each frame.

#include <wasi/api.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/Options.h"
#include "app/ReplayCheck.h"
#include "app/StressBench.h"
#include "app/wasm/PlaySession.h"
#include "engine/input/Key.h"
#include "engine/input/DeviceInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/player/Steering.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayViewer.h"
#include "game/scenes/SceneOptions.h"
#include "game/text/ShippedLanguages.h"

#define TILTSTREAK_EXPORT(name) __attribute__((export_name(name)))

namespace tiltstreak {

namespace {

// The modes of the `steering` export (interface.js's steeringModes).
enum class SteeringMode : int32_t { Tilt = 0, Keys = 1, Drag = 2 };

struct Module {
    std::unique_ptr<HeadlessSession> headless;
    std::unique_ptr<PlaySession> play;
    // How the host steers, told before or during play.
    SceneOptions scenes;
    int width = 540;
    int height = 960;
    // Set once the run has ended (or could not start): what `finish` returns.
    std::optional<int> exitCode;
};

Module& State() {
    static Module module;
    return module;
}

// The words the host passed as arguments, without the program's name.
std::vector<std::string> Arguments() {
    __wasi_size_t count = 0;
    __wasi_size_t bytes = 0;
    if (__wasi_args_sizes_get(&count, &bytes) != 0 || count == 0)
        return {};
    std::vector<uint8_t*> words(count);
    std::vector<uint8_t> text(bytes);
    if (__wasi_args_get(words.data(), text.data()) != 0)
        return {};
    std::vector<std::string> args;
    for (size_t i = 1; i < count; ++i)
        args.emplace_back(reinterpret_cast<const char*>(words[i]));
    return args;
}

int Started(Module& module, int code) {
    module.exitCode = code;
    std::fflush(stdout);
    return code;
}

}  // namespace

}  // namespace tiltstreak

using tiltstreak::State;

extern "C" {

/// Reads the arguments and starts what they ask for: `--headless ...` and `--bench stress ...` as
/// on the desktop, otherwise the game for a player. -1 when frames are to follow, otherwise the
/// exit code of what already ran to its end.
TILTSTREAK_EXPORT("start") int32_t tiltstreak_start() {
    using namespace tiltstreak;
    Module& module = State();
    std::string error;
    const std::optional<Options> options = ParseOptions(Arguments(), error);
    if (!options) {
        std::fprintf(stderr, "tiltstreak: %s\n%s", error.c_str(), UsageText());
        return Started(module, 2);
    }
    if (const std::optional<int> answered = PrintHelpOrVersion(*options))
        return Started(module, *answered);
    if (options->dataDir)
        engine::DataFolder::SetOverride(*options->dataDir);
    engine::Log::SetDebug(options->debugLog);
    // The host hands a replay over as its link text; the storage of a headless module is its own.
    if (options->rest.size() == 2 && options->rest[0] == "replay")
        return Started(module, CheckReplay(options->rest[1], *options));
    if (!options->rest.empty()) {
        std::fprintf(stderr, "tiltstreak: %s is a desktop tool, not part of this build\n",
                     options->rest[0].c_str());
        return Started(module, 2);
    }
    if (!options->bench.empty())
        return Started(module, RunBench(*options));
    int code = 0;
    if (options->headless) {
        module.headless = std::make_unique<HeadlessSession>(*options);
        if (!module.headless->Start(code))
            return Started(module, code);
        return -1;
    }
    module.scenes.defaultLanguage = ShippedLanguages::ForDevice(options->deviceLanguages);
    module.play =
        std::make_unique<PlaySession>(*options, module.scenes, module.width, module.height);
    if (!module.play->Start(code)) {
        // The exports that reach the play's input and frame find none, instead of a half-built one.
        module.play.reset();
        return Started(module, code);
    }
    return -1;
}

/// One frame at the host's clock `nowSeconds` (real seconds, any origin; a headless run keeps its
/// fixed frame time). 1 while more frames are wanted, 0 once the run has ended.
TILTSTREAK_EXPORT("frame") int32_t tiltstreak_frame(double nowSeconds) {
    tiltstreak::Module& module = State();
    if (module.play) {
        module.play->Frame(nowSeconds);
        return 1;
    }
    if (module.headless && !module.exitCode) {
        if (module.headless->Step())
            return 1;
        module.exitCode = module.headless->Finish();
    }
    return 0;
}

/// The exit code of a run that has ended (a headless run prints its summary when it ends); -1
/// while it goes on.
TILTSTREAK_EXPORT("finish") int32_t tiltstreak_finish() {
    const tiltstreak::Module& module = State();
    return module.exitCode ? *module.exitCode : -1;
}

/// The host's output is `width` x `height` pixels; call before start and on every change.
TILTSTREAK_EXPORT("resize") void tiltstreak_resize(int32_t width, int32_t height) {
    tiltstreak::Module& module = State();
    if (width <= 0 || height <= 0)
        return;
    module.width = width;
    module.height = height;
    if (module.play)
        module.play->Resize(width, height);
    else if (!module.headless)
        engine::Screen::SetSize(width, height);
}

/// The pointer (a finger or the mouse button) at output pixels (`x`, `y`) from the top-left.
TILTSTREAK_EXPORT("pointer") void tiltstreak_pointer(float x, float y, int32_t down) {
    if (State().play)
        State().play->Input().PushPointer({x, y}, down != 0);
}

/// Key `code` (in engine::Key's order) went down or up.
TILTSTREAK_EXPORT("key") void tiltstreak_key(int32_t code, int32_t down) {
    if (State().play && code >= 0 && code < static_cast<int32_t>(engine::keyCount))
        State().play->Input().PushKey(static_cast<engine::Key>(code), down != 0);
}

/// The reaction to gravity in the screen's axes (x right, y to the top edge, z out of the screen).
TILTSTREAK_EXPORT("gravity") void tiltstreak_gravity(float x, float y, float z) {
    if (State().play)
        State().play->Input().PushGravity({x, y, z});
}

/// The page lost (0) or regained (1) the screen.
TILTSTREAK_EXPORT("focus") void tiltstreak_focus(int32_t focused) {
    if (State().play)
        State().play->Focus(focused != 0);
}

/// How this device steers, from the next scene on (a SteeringMode).
TILTSTREAK_EXPORT("steering") void tiltstreak_steering(int32_t mode) {
    using tiltstreak::SteeringMode;
    tiltstreak::Module& module = State();
    const bool keys = mode == static_cast<int32_t>(SteeringMode::Keys);
    module.scenes.useDevelopmentAxes = keys;
    module.scenes.steerKey = keys ? "tutorial_tilt_keys" : "tutorial_tilt";
    // A touch screen moves the tutorial on by a tap, a desktop by a click or Space.
    module.scenes.continueKey = keys ? "tutorial_continue_keys" : "tutorial_continue_tap";
    if (module.play)
        module.play->UseSceneOptions(module.scenes);
    tiltstreak::Steering::dragWithoutSensor = mode == static_cast<int32_t>(SteeringMode::Drag);
}

/// Room for `size` bytes the host fills (a name for `find`); give it back with `free`.
TILTSTREAK_EXPORT("alloc") void* tiltstreak_alloc(int32_t size) {
    return std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
}

TILTSTREAK_EXPORT("free") void tiltstreak_release(void* bytes) {
    std::free(bytes);
}

/// Writes the output pixels (x, y) of the active object named by the `length` bytes at `name`
/// into the two floats at `out`; 1 when there is one, 0 otherwise.
TILTSTREAK_EXPORT("find") int32_t tiltstreak_find(const char* name, int32_t length, float* out) {
    if (!State().play || name == nullptr || length < 0 || out == nullptr)
        return 0;
    const std::optional<engine::Vector2> at =
        State().play->Find(std::string(name, static_cast<size_t>(length)));
    if (!at)
        return 0;
    out[0] = at->x;
    out[1] = at->y;
    return 1;
}

/// 1 while a run is being played (from the countdown to the death, not paused), 0 otherwise.
TILTSTREAK_EXPORT("run_active") int32_t tiltstreak_run_active() {
    return State().play && State().play->RunActive() ? 1 : 0;
}

/// The game manager's state: 0 playing, 1 paused; -1 before a scene has one.
TILTSTREAK_EXPORT("game_state") int32_t tiltstreak_game_state() {
    const auto* manager = GameArchitecture::GameManager::Instance.get();
    return manager != nullptr ? static_cast<int32_t>(manager->gameState()) : -1;
}

/// Opens the replay in the `length` bytes of link text at `link` for the player to watch: 1 when
/// it plays, 0 (with a log line) when it is damaged or made by another version of the game.
TILTSTREAK_EXPORT("watch") int32_t tiltstreak_watch(const char* link, int32_t length) {
    if (!State().play || link == nullptr || length < 0)
        return 0;
    std::string error;
    const std::optional<tiltstreak::Replay> replay = tiltstreak::ReplayCodec::FromText(
        std::string_view(link, static_cast<size_t>(length)), error);
    if (!replay) {
        engine::Log::Error("Replay: " + error);
        return 0;
    }
    return tiltstreak::ReplayViewer::Watch(*replay, error) ? 1 : 0;
}

}  // extern "C"
