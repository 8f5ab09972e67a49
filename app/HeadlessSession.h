#pragma once

#include <chrono>
#include <memory>

#include "app/FrameStep.h"
#include "app/FrameTimes.h"
#include "app/Options.h"
#include "game/replay/Replay.h"

namespace tiltstreak {

class Bot;
class GameEngine;
class Session;

/// One headless run taken a frame at a time: the desktop runner loops over it, and the wasm
/// module's host calls it once per frame (a host page cannot block in a loop). It boots through
/// Session like every runner, and adds the bot, the screenshots and the summary.
class HeadlessSession {
public:
    explicit HeadlessSession(const Options& options);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    /// Opens the data folder and builds the first scene; false, with the exit code in
    /// `exitCode`, when the run cannot start (a bad script, sample or screenshot folder).
    bool Start(int& exitCode);
    /// Plays `replay` instead of a new run (call before Start): the re-simulation that checks it.
    void PlayReplay(Replay replay) { toPlay = std::move(replay); }
    /// Plays one frame at the fixed frame time; false once the run is over.
    bool Step();
    /// Saves what was asked for, prints the summary line (and the frame times with --stats) and
    /// returns the exit code.
    int Finish();

    GameEngine& Engine() const { return *engine; }

private:
    class Target;
    bool SaveRecord() const;

    Options options;
    std::chrono::steady_clock::time_point start;
    std::unique_ptr<Session> session;
    // The session's engine and step, once it has started.
    GameEngine* engine = nullptr;
    FrameStep* step = nullptr;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<Target> target;
    FrameTimes frameTimes;
    int frame = 0;
    std::optional<Replay> toPlay;
    bool shotsLost = false;
    // The periodic screenshots' failure is said once.
    bool periodicShotLost = false;
};

}  // namespace tiltstreak
