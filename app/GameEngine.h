#pragma once

#include <memory>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/anim/Anim.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace tiltstreak {

/// How the engine is put together for one front end (window, headless runner, tests).
struct GameEngineDef {
    /// What draws: nothing; an image of what a player would see (where the port has an image
    /// renderer; nothing otherwise); or the port's display, read with the port's device input (the
    /// window, the page), which Session opens.
    enum class Video { Null, Software, Display };
    Video video = Video::Null;
    /// Output size in pixels of Null and Software.
    int width = 540;
    int height = 960;
    /// The display and the input that Video::Display opens.
    engine::DisplayDef display;
    engine::DeviceInputDef input;
    engine::AudioOutput audio = engine::AudioOutput::Loopback;
    bool recordAudio = false;
    engine::BuiltInAdProviderDef ads;
};

/// A world with every engine system wired in frame order: input, ads, UI, physics, animation,
/// rendering, audio.
class GameEngine {
public:
    /// Draws as `def.video` says; scripted input (tests, bots, headless).
    explicit GameEngine(const GameEngineDef& def = {});
    /// With the port's display and input, as Session opens them: `display` draws instead of
    /// `def.video` and `input` replaces the scripted input.
    GameEngine(const GameEngineDef& def, std::unique_ptr<engine::RenderBackend> display,
               std::unique_ptr<engine::InputSource> input);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    engine::World& World() { return *world; }
    /// The scripted input source; nullptr when the front end brought its own input.
    engine::ScriptedInput* Scripted() const { return scripted; }
    engine::InputSystem& Input() const { return *input; }
    engine::RenderSystem& Render() const { return *render; }
    engine::UiSystem& Ui() const { return *ui; }
    engine::AudioSystem& Audio() const { return *audio; }
    engine::BuiltInAdProvider& Ads() const { return *ads; }
    engine::PhysicsSystem& Physics() const { return *physics; }

private:
    std::unique_ptr<engine::World> world;
    engine::ScriptedInput* scripted = nullptr;
    engine::InputSystem* input = nullptr;
    engine::BuiltInAdProvider* ads = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::PhysicsSystem* physics = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::AudioSystem* audio = nullptr;
};

}  // namespace tiltstreak
