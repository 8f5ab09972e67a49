#pragma once

#include <memory>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace tiltstreak {

/// How the engine is put together for one front end (window, headless runner, tests).
struct GameEngineDef {
    enum class Video { Null, Software, Window };
    Video video = Video::Null;
    /// Output size in pixels (the window's starting size).
    int width = 540;
    int height = 960;
    engine::AudioOutput audio = engine::AudioOutput::Loopback;
    bool recordAudio = false;
    /// Scripted input (tests, bots, headless) instead of SDL events.
    bool scriptedInput = true;
    /// "mouse": the mouse tilts the phone in the window game.
    std::string tilt;
    /// A bot that steers the window game (attract mode); ignored with scripted input.
    std::string bot;
    engine::BuiltInAdProviderDef ads;
};

/// A world with every engine system wired in frame order: input, ads, UI, physics, animation,
/// rendering, audio.
class GameEngine {
public:
    explicit GameEngine(const GameEngineDef& def = {});
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    engine::World& World() { return *world; }
    /// The scripted input source; nullptr when SDL events drive the input.
    engine::ScriptedInput* Scripted() const { return scripted; }
    engine::InputSystem& Input() const { return *input; }
    /// The window's event source; nullptr with scripted input.
    engine::SdlInputSource* WindowInput() const { return windowInput; }
    engine::RenderSystem& Render() const { return *render; }
    engine::UiSystem& Ui() const { return *ui; }
    engine::AudioSystem& Audio() const { return *audio; }
    engine::BuiltInAdProvider& Ads() const { return *ads; }
    engine::PhysicsSystem& Physics() const { return *physics; }

private:
    std::unique_ptr<engine::World> world;
    engine::ScriptedInput* scripted = nullptr;
    engine::SdlInputSource* windowInput = nullptr;
    engine::InputSystem* input = nullptr;
    engine::BuiltInAdProvider* ads = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::PhysicsSystem* physics = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::AudioSystem* audio = nullptr;
};

}  // namespace tiltstreak
