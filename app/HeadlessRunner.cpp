/*
 * Drives a headless session from start to finish and formats its closing line. The session does
 * the work; this loop only keeps stepping it until it reports the end.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/HeadlessSession.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"

namespace tiltstreak {

std::string HeadlessSummary(const Options& options, double wallSeconds, size_t objects) {
    engine::Settings& settings = engine::Settings::Current();
    char line[512];
    // The score falls back to 0 when no Game instance exists, while the other figures come from
    // the settings store. Text beyond the buffer would be cut off, not overflow it.
    std::snprintf(line, sizeof line,
                  "summary: frames=%d fps=%g scene=%d seed=%llu objects=%zu wall=%.3fs "
                  "score=%d highScore=%d gCoin=%d DieStreak=%d",
                  options.frames, static_cast<double>(options.fps), options.scene,
                  static_cast<unsigned long long>(options.seed), objects, wallSeconds,
                  Game::Instance ? Game::Instance->GetScore() : 0,
                  settings.GetInt(keys::highScore, keys::highScoreDefault),
                  settings.GetInt(keys::gCoin, keys::gCoinDefault),
                  settings.GetInt(keys::dieStreak, keys::dieStreakDefault));
    return line;
}

int RunHeadless(const Options& options) {
    HeadlessSession session(options);
    int exitCode = 0;
    // A failed start returns its own code at once: Finish would use an engine that may not have
    // been built.
    if (!session.Start(exitCode))
        return exitCode;
    while (session.Step()) {
    }
    return session.Finish();
}

}  // namespace tiltstreak
