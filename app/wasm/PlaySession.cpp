/*
 * Runs the game for a host page, one frame per call. Start builds the session and borrows pointers
 * into it; Frame and Find use those unchecked, so they need a Start that returned true, while
 * Resize, UseSceneOptions and Focus may come earlier. Frame turns the host's clock into a time
 * step, runs it, then reports a request to leave and any change in whether a run is active.
 */
#include "app/wasm/PlaySession.h"

#include <algorithm>

#include "app/FrameStep.h"
#include "app/GameEngine.h"
#include "app/Session.h"
#include "engine/platform/AppLeave.h"
#include "engine/platform/portable/HostImports.h"
#include "engine/render/Display.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Game.h"
#include "game/scenes/GameScenes.h"

namespace tiltstreak {

PlaySession::PlaySession(const Options& options, const SceneOptions& scenes, int width, int height)
    : options(options), scenes(scenes), width(width), height(height) {}

// Defined here because the unique_ptr needs the complete Session type, which the header only
// forward-declares.
PlaySession::~PlaySession() = default;

bool PlaySession::Start(int& exitCode) {
    // Each visit plays new rhythms unless a seed was asked for.
    session = std::make_unique<Session>(
        SessionDef{.options = options, .clockSeedUnlessGiven = true, .scenes = scenes});
    if (!session->Prepare(exitCode))
        return false;
    GameEngineDef def;
    def.video = GameEngineDef::Video::Display;
    def.display.width = width;
    def.display.height = height;
    def.audio = engine::AudioOutput::Device;
    if (!session->Start(def, exitCode))
        return false;
    // The session owns these; they stay null until both of its steps have succeeded.
    display = session->Display();
    input = session->Device();
    engine = &session->Engine();
    step = &session->Step();
    return true;
}

void PlaySession::Frame(double nowSeconds) {
    // The first frame, and one after the page slept, take a nominal step; the world caps long
    // steps of scaled time itself.
    const double elapsed = lastFrame ? nowSeconds - *lastFrame : 0.0;
    lastFrame = nowSeconds;
    // A clock that stands still or runs back also gets 1/60: from 10.0 to 10.02 gives 0.02, from
    // 10.0 to 10.0 gives 1/60.
    const float dt = elapsed > 0.0 && elapsed < 1.0 ? static_cast<float>(elapsed) : 1.0f / 60.0f;
    step->Run(nowSeconds, dt);
    if (engine::AppLeave::Take())
        host_app_leave();
    // Read after the step, so a death in this frame is reported at once; the host hears only
    // changes.
    const bool active = RunActive();
    if (active != wasActive) {
        wasActive = active;
        host_run_active_changed(active ? 1 : 0);
    }
}

void PlaySession::Resize(int newWidth, int newHeight) {
    // Before Start the size is just kept, and Start hands it to the display.
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    if (display != nullptr)
        display->Resize(width, height);
}

void PlaySession::UseSceneOptions(const SceneOptions& options) {
    scenes = options;
    // Registering again replaces nothing in the scene being played.
    if (engine != nullptr)
        RegisterGameScenes(engine->World(), scenes);
}

void PlaySession::Focus(bool focused) {
    if (!focused && step != nullptr)
        step->AppLeft();
}

std::optional<engine::Vector2> PlaySession::Find(const std::string& name) const {
    const engine::SceneObject* object = engine->World().Find(name);
    if (object == nullptr)
        return std::nullopt;
    engine::Vector2 screen{};
    if (const auto* rect = object->Get<engine::RectTransform>()) {
        screen = rect->ScreenCenter();
    } else if (const engine::Camera* camera = engine::Camera::Main()) {
        screen = camera->WorldToScreenPoint(object->transform.Position()).xy();
    } else {
        return std::nullopt;
    }
    // Flips y from a bottom to a top origin: at height 960, 200 becomes 760.
    return engine::Vector2{screen.x, static_cast<float>(height) - screen.y};
}

bool PlaySession::RunActive() const {
    const Game* game = Game::Instance.get();
    const auto* manager = GameArchitecture::GameManager::Instance.get();
    return game != nullptr && !game->isDead && manager != nullptr &&
           manager->gameState() == GameArchitecture::GameState::INGAME;
}

}  // namespace tiltstreak
