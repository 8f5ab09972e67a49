#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

/// A list of steps that plays the game as a player would, for scripted checks and screenshots:
/// each step presses, types or waits. One step per line, `#` starts a comment:
///   wait SECONDS            seconds of the runner's clock
///   wait-for NAME SECONDS   until an active object of that name exists, else the script fails
///   click NAME              a press and release on the centre of that UI object
///   tap X Y                 a press and release at fractions of the screen from its top-left
///   key NAME                Space, C, W, A, S, D, arrows, Escape, Back, Return, F11: down, up
///   focus-lost | minimise   the app loses focus or is minimised
///   resize W H              sets the window's size in screen points
///   shot FILE               a PNG of the next frame
///   quit                    ends the program
class InputScript {
public:
    /// Where the steps act: the window (real SDL events) or the headless runner (scripted input).
    class Target {
    public:
        virtual ~Target() = default;
        /// The pointer goes down or up at Screen pixels (origin bottom-left, y up).
        virtual void Pointer(engine::Vector2 screenPixels, bool down) = 0;
        virtual void Key(engine::Key key, bool down) = 0;
        virtual void App(engine::AppEvent event) = 0;
        /// Window size in screen points; false where there is no window.
        virtual bool Resize(int widthPoints, int heightPoints) = 0;
        /// Queues a PNG of the next frame.
        virtual void Shot(const std::string& path) = 0;
    };

    enum class Status { Running, Done, Failed };

    /// Reads the steps of `text`; on a bad line returns nothing and fills `error`.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    /// Reads the steps of the file at `path`.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
    /// The script named by `--script` (nothing when `path` is empty); false after printing why it
    /// could not be read.
    static bool LoadOption(const std::string& path, std::optional<InputScript>& script);

    /// Runs the steps that are due; call once per frame before the frame, `now` in seconds of the
    /// runner's clock.
    Status Step(engine::World& world, Target& target, double now);
    /// Why the script failed.
    const std::string& Failure() const { return failure; }

private:
    struct Line {
        std::string verb;
        std::vector<std::string> args;
        float seconds = 0.0f;
        float x = 0.0f, y = 0.0f;
    };
    bool Press(engine::World& world, Target& target, const Line& line);

    std::vector<Line> lines;
    size_t next = 0;
    double waitUntil = -1.0;
    // A press is released one frame after it went down.
    std::optional<engine::Vector2> pointerRelease;
    std::optional<engine::Key> keyRelease;
    std::string failure;
};

}  // namespace tiltstreak
