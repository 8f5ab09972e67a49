#pragma once

#include <memory>
#include <optional>

#include "app/Options.h"
#include "engine/core/Vector2.h"
#include "game/scenes/SceneOptions.h"

namespace engine {
class DeviceInput;
class Display;
}  // namespace engine

namespace tiltstreak {

class FrameStep;
class GameEngine;
class Session;

/// The game as a player meets it in the browser: drawn, heard and steered through the host, one
/// frame each time the page is about to repaint. It boots through Session like every runner.
class PlaySession {
public:
    /// `width` x `height`: the host's output in pixels; `scenes` as the host steers so far.
    PlaySession(const Options& options, const SceneOptions& scenes, int width, int height);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    /// Opens the storage and builds the first scene; false, with the exit code, when it cannot.
    bool Start(int& exitCode);
    /// One frame at the host's clock `nowSeconds` (any origin, real time).
    void Frame(double nowSeconds);

    void Resize(int width, int height);
    /// The scenes take these options from the next scene load on.
    void UseSceneOptions(const SceneOptions& options);
    engine::DeviceInput& Input() const { return *input; }
    /// The page lost or regained the screen; a run under way pauses when it is lost.
    void Focus(bool focused);
    /// An active object's position in output pixels (origin top-left): a UI object's centre, a
    /// scene object's place through the main camera; empty when there is none by that name.
    std::optional<engine::Vector2> Find(const std::string& name) const;
    /// True from the countdown to the death of a run that is not paused.
    bool RunActive() const;

private:
    Options options;
    SceneOptions scenes;
    int width;
    int height;
    std::unique_ptr<Session> session;
    // The session's engine and step, once it has started.
    GameEngine* engine = nullptr;
    FrameStep* step = nullptr;
    engine::Display* display = nullptr;
    engine::DeviceInput* input = nullptr;
    std::optional<double> lastFrame;
    bool wasActive = false;
};

}  // namespace tiltstreak
