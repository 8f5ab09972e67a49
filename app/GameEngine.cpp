#include "app/GameEngine.h"

#include "app/AttractInput.h"
#include "app/Bots.h"

namespace tiltstreak {

namespace {
std::unique_ptr<engine::RenderBackend> MakeBackend(const GameEngineDef& def) {
    switch (def.video) {
        case GameEngineDef::Video::Window: {
            engine::SdlWindowDef window;
            window.width = def.width;
            window.height = def.height;
            return std::make_unique<engine::SdlWindowBackend>(window);
        }
        case GameEngineDef::Video::Software:
            return std::make_unique<engine::SoftwareBackend>(def.width, def.height);
        case GameEngineDef::Video::Null:
            break;
    }
    return std::make_unique<engine::NullBackend>(def.width, def.height);
}
}  // namespace

GameEngine::GameEngine(const GameEngineDef& def) : world(std::make_unique<engine::World>()) {
    std::unique_ptr<engine::RenderBackend> backend = MakeBackend(def);
    engine::Screen::SetSize(backend->Width(), backend->Height());

    std::unique_ptr<engine::InputSource> source;
    if (def.scriptedInput) {
        auto scriptedSource = std::make_unique<engine::ScriptedInput>();
        scripted = scriptedSource.get();
        source = std::move(scriptedSource);
    } else {
        engine::SdlInputSourceDef sdlDef;
        if (def.tilt == "mouse")
            sdlDef.tilt = engine::TiltMode::Mouse;
        auto sdl = std::make_unique<engine::SdlInputSource>(sdlDef);
        windowInput = sdl.get();
        if (std::unique_ptr<Bot> bot = MakeBot(def.bot)) {
            source = std::make_unique<AttractInput>(std::move(sdl), std::move(bot));
        } else {
            source = std::move(sdl);
        }
    }
    input = &world->AddSystem<engine::InputSystem>(std::move(source));
    ads = &world->AddSystem<engine::BuiltInAdProvider>(def.ads);
    ui = &world->AddSystem<engine::UiSystem>();
    physics = &world->AddSystem<engine::PhysicsSystem>();
    world->AddSystem<engine::AnimationSystem>();
    render = &world->AddSystem<engine::RenderSystem>(std::move(backend));
    render->AddLayer(*ui);
    render->AddLayer(ads->Overlay());
    engine::AudioSystemDef audioDef;
    audioDef.output = def.audio;
    audioDef.record = def.recordAudio;
    audio = &world->AddSystem<engine::AudioSystem>(audioDef);
}

GameEngine::~GameEngine() = default;

}  // namespace tiltstreak
