#pragma once

#include <optional>

#include "devtools/InputScript.h"

namespace tiltstreak {

class GameEngine;

/// The step every runner takes once per frame, in the same order in the window, in a headless
/// run and in the browser: the pause of a run whose app left the screen since the last step, the
/// input script's steps that are due, the screen's size from the display's, and the world's
/// frame.
class FrameStep {
public:
    explicit FrameStep(GameEngine& engine) : engine(engine) {}

    /// Plays `script` through `target`, each step once the runner's clock reaches it.
    void Play(InputScript script, InputScript::Target& target);
    /// The app lost the screen (focus lost or minimised): a run under way pauses in the next Run
    /// and waits for the player.
    void AppLeft() { left = true; }

    /// One frame of `frameSeconds` real seconds at `clock` seconds of the runner's clock. False,
    /// with no frame run, once the script has ended, or failed (logged; ExitCode() is 3 then).
    bool Run(double clock, float frameSeconds);
    int ExitCode() const { return exitCode; }
    /// Real milliseconds the world's frame took in the last Run.
    double FrameMs() const { return frameMs; }

private:
    GameEngine& engine;
    std::optional<InputScript> script;
    InputScript::Target* target = nullptr;
    bool left = false;
    int exitCode = 0;
    double frameMs = 0.0;
};

}  // namespace tiltstreak
