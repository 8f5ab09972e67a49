/*
 * Starts replays by handing them to RunTape and loading the game scene, and builds the text that
 * shares a run. The replay has to be handed over before the scene loads, because RunTape::Build
 * takes whatever is planned when it runs.
 */
#include "game/replay/ReplayViewer.h"

#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Sharing.h"
#include "game/core/GameManager.h"
#include "game/replay/DailyRun.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

namespace {

void LoadScene(int index) {
    if (GameArchitecture::GameManager::Instance)
        GameArchitecture::GameManager::Instance->LoadScene(index);
}

}  // namespace

// Versions must match as exact text, so "1.2" does not play a replay of "1.2.0". The player's
// message is a language key; the details go to the log.
bool ReplayViewer::Playable(const Replay& replay, std::string& why) {
    if (replay.version == engine::AppInfo::Version())
        return true;
    why = "replay_other_version";
    engine::Log::Info("Replay: made by version " + replay.version + ", this is version " +
                      std::string(engine::AppInfo::Version()) + "; it is not played");
    return false;
}

void ReplayViewer::WatchThisRun() {
    // This is a copy, so it can be moved into the next plan while the run's own tape stays whole.
    std::optional<Replay> run = RunTape::LastRecorded();
    if (!run || run->frames.empty())
        return;
    RunTape::PlayNext(std::move(*run), RunTape::Mode::Watch);
    LoadScene(1);
}

bool ReplayViewer::Watch(const Replay& replay, std::string& why) {
    if (!Playable(replay, why))
        return false;
    RunTape::PlayNext(replay, RunTape::Mode::Watch);
    LoadScene(1);
    return true;
}

std::string ReplayViewer::ShareText(const Replay& run) {
    if (run.daily)
        return DailyRun::ShareText(run, "");
    return "Tiltstreak: " + std::to_string(run.score) + " " + std::string(ReplayCodec::linkMark) +
           ReplayCodec::ToText(run);
}

bool ReplayViewer::ShareThisRun() {
    const std::optional<Replay> run = RunTape::LastRecorded();
    return run && !run->frames.empty() && engine::Sharing::Share(ShareText(*run));
}

void ReplayViewer::Leave() {
    LoadScene(0);
}

}  // namespace tiltstreak
