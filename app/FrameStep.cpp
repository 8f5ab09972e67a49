#include "app/FrameStep.h"

#include <chrono>

#include "app/GameEngine.h"
#include "engine/platform/Log.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

void FrameStep::Play(InputScript steps, InputScript::Target& on) {
    script = std::move(steps);
    target = &on;
}

bool FrameStep::Run(double clock, float frameSeconds) {
    engine::World& world = engine.World();
    // Before the frame, not after it: the run's tape takes a lost screen in at the start of a
    // frame, and a page that was hidden runs only this one step until it shows again.
    if (left) {
        left = false;
        if (!RunTape::TakeAppLeft())
            PauseShortcut::AppLeft(world);
    }
    if (script) {
        const InputScript::Status status = script->Step(world, *target, clock);
        if (status == InputScript::Status::Failed) {
            engine::Log::Error("Script: " + script->Failure());
            exitCode = 3;
            return false;
        }
        if (status == InputScript::Status::Done)
            return false;
    }
    const engine::RenderBackend& display = engine.Render().Backend();
    engine::Screen::SetSize(display.Width(), display.Height());
    const auto start = std::chrono::steady_clock::now();
    // A replay that is fast-forwarded plays several of its frames in one of the screen's.
    for (int frames = RunTape::FramesPerStep(); frames > 0; --frames)
        world.Frame(RunTape::FrameSeconds(frameSeconds));
    frameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

}  // namespace tiltstreak
