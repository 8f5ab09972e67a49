/*
 * Keeps a few runs as link texts in the data folder, each under a fixed name that a newer run
 * overwrites. Keep turns the run into text once and stores it under the names it has earned; the
 * readers decode the file again on each call, and nothing is cached. Daily runs also have a list
 * of scores by day, which decides whether the daily file is replaced. A failed write is logged and
 * play goes on.
 */
#include "game/replay/ReplayLibrary.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/platform/DataFiles.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/replay/ReplayCodec.h"

namespace tiltstreak {

namespace {

constexpr size_t dailyDaysKept = 366;

std::string Folder() {
    return engine::DataFolder::Resolve() + "/Replays";
}

std::optional<Replay> Load(const std::string& name) {
    const engine::FileText file =
        engine::DataFiles::Read(ReplayLibrary::PathOf(name), ReplayCodec::maxBytes * 2);
    // A file that cannot be read is an ordinary empty result, as before the first run; one that is
    // read but does not decode is logged.
    if (!file.Ok())
        return std::nullopt;
    std::string error;
    std::optional<Replay> replay = ReplayCodec::FromText(file.text, error);
    if (!replay)
        engine::Log::Error("Replay: the kept " + name + " run cannot be read: " + error);
    return replay;
}

void Store(const std::string& name, const std::string& text) {
    std::string problem;
    if (!engine::DataFiles::MakeFolder(Folder(), problem)) {
        engine::Log::Error("Replay: " + Folder() + " " + problem);
        return;
    }
    std::string error;
    if (!engine::DataFiles::Write(ReplayLibrary::PathOf(name), text, error))
        engine::Log::Error("Replay: " + error);
}

// Lines of "YYYYMMDD SCORE", oldest first.
std::vector<std::pair<uint32_t, int>> DailyScores() {
    std::vector<std::pair<uint32_t, int>> days;
    const engine::FileText file = engine::DataFiles::Read(ReplayLibrary::PathOf("daily-scores"));
    if (!file.Ok())
        return days;
    std::istringstream lines(file.text);
    std::string line;
    while (std::getline(lines, line)) {
        unsigned day = 0;
        int score = 0;
        // A line that does not parse, or has a negative score, is passed over and is gone once
        // KeepDaily writes the list again.
        if (std::sscanf(line.c_str(), "%8u %d", &day, &score) == 2 && score >= 0)
            days.emplace_back(day, score);
    }
    return days;
}

// The list is consulted, not the stored replay: the first run of a new day has no entry yet, so it
// replaces the daily file even with a lower score than the day before.
void KeepDaily(const Replay& run, const std::string& text) {
    std::vector<std::pair<uint32_t, int>> days = DailyScores();
    bool found = false;
    for (auto& [day, score] : days) {
        if (day != run.day)
            continue;
        found = true;
        // A tie keeps the earlier run, and neither file is written.
        if (run.score <= score)
            return;
        score = run.score;
    }
    if (!found)
        days.emplace_back(run.day, run.score);
    // New days are appended, so the surplus is at the front: with 367 entries the first one goes.
    if (days.size() > dailyDaysKept)
        days.erase(days.begin(), days.end() - dailyDaysKept);
    std::string lines;
    for (const auto& [day, score] : days)
        lines += std::to_string(day) + " " + std::to_string(score) + "\n";
    Store("daily-scores", lines);
    Store("daily", text);
}

}  // namespace

std::string ReplayLibrary::PathOf(const std::string& name) {
    return Folder() + "/" + name + ".txt";
}

void ReplayLibrary::Keep(const Replay& run) {
    if (run.frames.empty())
        return;
    const std::string text = ReplayCodec::ToText(run);
    Store("last", text);
    const std::optional<Replay> best = Best();
    // A best that is absent or unreadable counts as none, so this run takes its place; an equal
    // score does not.
    if (!best || run.score > best->score)
        Store("best", text);
    if (run.daily)
        KeepDaily(run, text);
}

std::optional<Replay> ReplayLibrary::Last() {
    return Load("last");
}

std::optional<Replay> ReplayLibrary::Best() {
    return Load("best");
}

std::optional<Replay> ReplayLibrary::BestDaily(uint32_t day) {
    std::optional<Replay> daily = Load("daily");
    // There is one daily file for all days, so it may hold a run of another day than the one asked
    // for.
    if (daily && (!daily->daily || daily->day != day))
        return std::nullopt;
    return daily;
}

std::optional<int> ReplayLibrary::BestDailyScore(uint32_t day) {
    for (const auto& [played, score] : DailyScores()) {
        if (played == day)
            return score;
    }
    return std::nullopt;
}

}  // namespace tiltstreak
