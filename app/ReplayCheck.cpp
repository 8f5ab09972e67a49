/*
 * Checks a replay by playing it again: it is decoded, refused unless this same version recorded
 * it, run headless with its own seed, step and length, and the score reached is compared with the
 * one it claims.
 */
#include "app/ReplayCheck.h"

#include <cstdio>

#include "app/HeadlessSession.h"
#include "engine/platform/AppInfo.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

int CheckReplay(std::string_view bytesOrLink, const Options& base) {
    std::string error;
    std::optional<Replay> replay = ReplayCodec::FromBytesOrText(bytesOrLink, error);
    if (replay && replay->version != engine::AppInfo::Version()) {
        error = "this replay was recorded by version " + replay->version + " and this is version " +
                std::string(engine::AppInfo::Version()) + ", which would play another run";
        replay.reset();
    }
    if (!replay) {
        std::fprintf(stderr, "tiltstreak: replay: %s\n", error.c_str());
        return 2;
    }
    Options options = base;
    options.headless = true;
    options.scene = 1;
    options.frames = static_cast<int>(replay->frames.size());
    // `step` is the seconds per frame, so 1/60 gives 60 fps, which HeadlessSession turns back into
    // the frame time.
    options.fps = 1.0f / replay->step;
    options.seed = replay->seed;
    options.bot.clear();
    options.record.clear();
    options.script.clear();
    // Read now, because the replay is moved into the session below.
    const int claimed = replay->score;
    HeadlessSession session(options);
    session.PlayReplay(std::move(*replay));
    int code = 0;
    if (!session.Start(code))
        return code;
    while (session.Step()) {
    }
    code = session.Finish();
    // A run that yields no score counts as 0. A mismatch returns 1 whatever Finish answered.
    const int played = RunTape::PlayedScore().value_or(0);
    if (played != claimed) {
        std::printf("replay: the replay claims score %d but plays to %d\n", claimed, played);
        std::fflush(stdout);
        return 1;
    }
    std::printf("replay: score %d as claimed\n", played);
    std::fflush(stdout);
    return code;
}

}  // namespace tiltstreak
