/*
 * Plays the game scene again and again in one process and compares an early run with the last to
 * show what accumulates. RunSoak boots one Session without a first scene, then calls Soak::PlayRun
 * for each run, which loads the scene, drives it with a bot and samples object, routine and memory
 * figures. The engine and its world are shared by the runs, so leftovers stay visible in later
 * samples. The exit code is 1 when the figures grew beyond the limits.
 */
#include "app/desktop/Soak.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/Session.h"
#include "engine/platform/Platform.h"
#include "game/gameplay/Game.h"

namespace tiltstreak {

namespace {

// The world advances by this fixed step however long a frame really takes, so a run is not tied to
// real time.
constexpr float frameSeconds = 1.0f / 60.0f;
// After a death the panel opens at 3 s and the payout follows 1 s later.
constexpr int framesAfterDeath = 5 * 60;

// Finds the line that starts with the field and a colon, then strtol skips the blanks and stops
// before the unit. Where the file or the field does not exist, the result is 0.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return 0;
}

}  // namespace

Soak::Soak(GameEngine& engine, std::string_view bot, int maxFrames)
    : engine(engine), maxFrames(maxFrames) {
    if (bot == "all") {
        for (const char* name : {"idle", "circle", "hunter"})
            bots.push_back(MakeBot(name));
    } else {
        bots.push_back(MakeBot(bot));
    }
}

long Soak::ResidentKiB() {
    return StatusKiB("VmRSS");
}

long Soak::PeakResidentKiB() {
    return StatusKiB("VmHWM");
}

SoakRun Soak::PlayRun() {
    engine::World& world = engine.World();
    world.LoadSceneNow(1);
    SoakRun run;
    run.run = ++runs;
    // The counter was raised just above, so with three bots run 1 takes index 1 (circle), run 2
    // hunter and run 3 idle. A single bot gives index 0 each time.
    Bot* bot = bots[static_cast<size_t>(runs) % bots.size()].get();
    // -1 means alive; from the death on it counts frames. A death seen in the 100th frame sets it
    // to 0, and 300 more frames end the run at 400, unless maxFrames comes first.
    int deadFor = -1;
    for (; run.frames < maxFrames && deadFor < framesAfterDeath; ++run.frames) {
        if (bot != nullptr && engine.Scripted() != nullptr)
            bot->Update(world, *engine.Scripted());
        world.Frame(frameSeconds);
        if (run.frames == 0) {
            run.objectsAtStart = world.ObjectCount();
            run.routinesAtStart = world.GetScheduler().ActiveCount();
        }
        if (deadFor >= 0)
            ++deadFor;
        else if (Game::Instance && Game::Instance->isDead)
            deadFor = 0;
    }
    run.residentKiB = ResidentKiB();
    run.peakKiB = PeakResidentKiB();
    return run;
}

int RunSoak(int runs, int maxFrames, std::string_view bot, uint64_t seed) {
    // The soak leaves the player's files alone and loads its scene itself, run after run.
    SessionDef sessionDef;
    sessionDef.options.seed = seed;
    sessionDef.openDataFolder = false;
    sessionDef.loadStartScene = false;
    Session session(std::move(sessionDef));
    int exitCode = 0;
    if (!session.Prepare(exitCode))
        return exitCode;
    GameEngineDef def;
    def.audio = engine::AudioOutput::Silent;
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    if (!session.Start(def, exitCode))
        return exitCode;
    Soak soak(session.Engine(), bot.empty() ? "all" : bot, maxFrames);
    // 200 runs compare run 20 with run 200, and 10 runs compare run 2 with run 10. The minimum in
    // the loop covers a single run, which is then compared with itself.
    const int earlyRun = std::max(2, runs / 10);
    SoakRun early;
    SoakRun last;
    for (int i = 1; i <= runs; ++i) {
        last = soak.PlayRun();
        if (i == std::min(earlyRun, runs))
            early = last;
        std::printf("soak run=%d frames=%d objects=%zu routines=%zu rss=%ldKiB peak=%ldKiB\n",
                    last.run, last.frames, last.objectsAtStart, last.routinesAtStart,
                    last.residentKiB, last.peakKiB);
        std::fflush(stdout);
    }
    // A peak of 200000 KiB that rises to 208000 is 4 % growth. An early peak of 0 means memory is
    // unknown here, so growth is 0 and the counts alone decide.
    const double growth = early.peakKiB > 0
                              ? 100.0 * static_cast<double>(last.peakKiB - early.peakKiB) /
                                    static_cast<double>(early.peakKiB)
                              : 0.0;
    std::printf(
        "soak summary: runs=%d peak at run %d=%ldKiB peak at run %d=%ldKiB growth=%.2f%% "
        "objects %zu->%zu routines %zu->%zu\n",
        runs, early.run, early.peakKiB, last.run, last.peakKiB, growth, early.objectsAtStart,
        last.objectsAtStart, early.routinesAtStart, last.routinesAtStart);
    // Memory has a 5 % allowance, but one extra object or routine is enough to fail.
    const bool steady = growth <= 5.0 && last.objectsAtStart <= early.objectsAtStart &&
                        last.routinesAtStart <= early.routinesAtStart;
    return steady ? 0 : 1;
}

}  // namespace tiltstreak
