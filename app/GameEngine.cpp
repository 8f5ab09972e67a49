/*
 * Assembles a world from its systems and keeps plain pointers to those that callers need later.
 * The world holds the systems, so the pointers are usable only while it lives. A display or input
 * source passed in replaces the default one.
 */
#include "app/GameEngine.h"

#include "engine/render/ImageBackend.h"

namespace tiltstreak {

namespace {
std::unique_ptr<engine::RenderBackend> MakeBackend(const GameEngineDef& def) {
    if (def.video == GameEngineDef::Video::Software) {
        // When no image renderer can be made, control falls through to the null backend, so the
        // result is never null.
        if (std::unique_ptr<engine::RenderBackend> image =
                engine::ImageBackend::Make(def.width, def.height)) {
            return image;
        }
    }
    return std::make_unique<engine::NullBackend>(def.width, def.height);
}
}  // namespace

GameEngine::GameEngine(const GameEngineDef& def) : GameEngine(def, nullptr, nullptr) {}

GameEngine::GameEngine(const GameEngineDef& def, std::unique_ptr<engine::RenderBackend> display,
                       std::unique_ptr<engine::InputSource> source)
    : world(std::make_unique<engine::World>()) {
    std::unique_ptr<engine::RenderBackend> backend =
        display ? std::move(display) : MakeBackend(def);
    // The size must be read here, because the backend is moved into the render system further
    // down.
    engine::Screen::SetSize(backend->Width(), backend->Height());

    if (!source) {
        auto scriptedSource = std::make_unique<engine::ScriptedInput>();
        // Kept before ownership moves to the input system; it stays null when the caller supplied
        // a source.
        scripted = scriptedSource.get();
        source = std::move(scriptedSource);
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
