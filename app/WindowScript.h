#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SdlWindowBackend;
class World;
class RenderSystem;
}  // namespace engine

namespace tiltstreak {

/// A list of steps that drives the game window as a player would, for scripted checks: each step
/// queues real window events (pointer, keys, focus) or waits. One step per line, `#` comments:
///   wait SECONDS            real seconds
///   wait-for NAME SECONDS   until an active object of that name exists, else the script fails
///   click NAME              a press and release on the centre of that UI object
///   tap X Y                 a press and release at fractions of the game area from its top-left
///   key NAME                Space, C, W, Escape, Back, Return, F11 or an arrow: down, then up
///   focus-lost | minimise   the window loses focus or is minimised
///   resize W H              sets the window's size in screen points
///   shot FILE               a PNG of the next frame
///   quit                    closes the window
class WindowScript {
public:
    enum class Status { Running, Done, Failed };

    /// Reads the steps of `text`; on a bad line returns nothing and fills `error`.
    static std::optional<WindowScript> Parse(const std::string& text, std::string& error);
    /// Reads the steps of the file at `path`.
    static std::optional<WindowScript> Load(const std::string& path, std::string& error);

    /// Runs the steps that are due, once per frame before the frame; `now` in real seconds.
    Status Step(engine::World& world, engine::SdlWindowBackend& window,
                engine::RenderSystem& render, double now);
    /// Why the script failed.
    const std::string& Failure() const { return failure; }

private:
    struct Line {
        std::string verb;
        std::vector<std::string> args;
        float seconds = 0.0f;
        float x = 0.0f, y = 0.0f;
    };
    bool Press(engine::World& world, engine::SdlWindowBackend& window, const Line& line);

    std::vector<Line> lines;
    size_t next = 0;
    double waitUntil = -1.0;
    // A press is released one frame after it went down.
    bool releasePending = false;
    int releaseX = 0, releaseY = 0;
    int releaseKey = -1;
    std::string failure;
};

}  // namespace tiltstreak
