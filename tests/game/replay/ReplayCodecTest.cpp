/*
 * Checks that a replay survives encoding to bytes and to link text unchanged, stays small, and
 * that altered input is refused with a message. PageRun builds a realistic run for the size and
 * damage tests, a hand-made replay covers the limits of the number types, and ExpectRefused holds
 * the rules for an error. Round trips compare whole replays, so a single lost field or event fails
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/platform/Random.h"
#include "game/replay/ReplayCodec.h"

namespace {

using tiltstreak::Replay;
using tiltstreak::ReplayCodec;
using tiltstreak::ReplayEventKind;
using tiltstreak::ReplayFrame;

// Five minutes as the page plays them: frame times that wobble around 1/60 s, a hand that tilts
// smoothly with a little tremor, a tap now and then, and the ads' outcomes.
Replay PageRun(int frames = 5 * 60 * 60) {
    // A fixed seed yields the same run each time, so the encoded size can be held to a limit.
    engine::Random::Seed(99);
    Replay replay;
    replay.version = "1.2.3";
    replay.seed = 0xDEADBEEFCAFEF00Dull;
    replay.tutorial = true;
    replay.daily = true;
    replay.day = 20270103;
    replay.score = 212;
    replay.startTime = 12.345678901234;
    replay.startRealtime = 14.5;
    float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f;
    for (int i = 0; i < frames; ++i) {
        ReplayFrame f;
        f.dtTicks = static_cast<uint16_t>(i % 50 == 0 ? 0 : 166 + engine::Random::Range(0, 3));
        // Speed keeps 97% of itself each frame and gains at most 0.004, so it stays below 0.004 /
        // 0.03, about 0.13, and neighbouring frames differ little.
        vx = 0.97f * vx + engine::Random::Range(-0.004f, 0.004f);
        vy = 0.97f * vy + engine::Random::Range(-0.004f, 0.004f);
        x = std::clamp(x + vx, -1.0f, 1.0f);
        y = std::clamp(y + vy, -1.0f, 1.0f);
        f.steerX = static_cast<int16_t>(std::lround(x * Replay::steerUnits));
        f.steerY = static_cast<int16_t>(std::lround(y * Replay::steerUnits));
        replay.frames.push_back(f);
        // Frames 7, 407, 807 and so on get two events each, which must keep their order within the
        // frame; the release follows two frames later.
        if (i % 400 == 7) {
            replay.events.push_back({static_cast<uint32_t>(i), ReplayEventKind::PointerDown, 540,
                                     static_cast<uint16_t>(i % 1920)});
            replay.events.push_back({static_cast<uint32_t>(i), ReplayEventKind::SpaceDown});
        }
        if (i % 400 == 9)
            replay.events.push_back({static_cast<uint32_t>(i), ReplayEventKind::PointerUp});
    }
    // Needs at least two frames: with one, frames - 2 is -1 and the cast turns it into 4294967295.
    replay.events.push_back({static_cast<uint32_t>(frames - 2), ReplayEventKind::AdRewarded});
    replay.events.push_back({static_cast<uint32_t>(frames - 1), ReplayEventKind::AppLeft});
    return replay;
}

TEST(ReplayCodecTest, AFiveMinuteRunComesBackWholeInFarLessThan64KB) {
    const Replay replay = PageRun();
    const std::string bytes = ReplayCodec::Encode(replay);
    std::printf("five minutes of page play: %zu bytes, %zu in a link\n", bytes.size(),
                ReplayCodec::ToText(replay).size());
    // The run has 18000 frames of three 16-bit values, 108000 bytes if stored plainly; this limit
    // leaves less than two bytes a frame.
    EXPECT_LT(bytes.size(), 32u * 1024u);
    std::string error;
    const std::optional<Replay> back = ReplayCodec::Decode(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, replay);

    // The link's text, and a whole link with the page's address before it.
    const std::string text = ReplayCodec::ToText(replay);
    for (const std::string& link :
         {text, "https://example.test/play/" + std::string(ReplayCodec::linkMark) + text + "\n"}) {
        const std::optional<Replay> fromLink = ReplayCodec::FromText(link, error);
        ASSERT_TRUE(fromLink) << error;
        EXPECT_EQ(*fromLink, replay);
    }
}

TEST(ReplayCodecTest, ExtremeValuesComeBackWhole) {
    Replay replay;
    replay.version = std::string(64, 'v');
    replay.seed = ~0ull;
    replay.step = 1.0f / 144.0f;
    replay.score = INT32_MAX;
    // Steering jumps from -32767 to 32767 between frames, a difference of 65534 that does not fit
    // in 16 signed bits, and -32768 has no positive counterpart.
    for (const ReplayFrame f : {ReplayFrame{65535, 32767, -32767}, ReplayFrame{1, -32767, 32767},
                                ReplayFrame{0, 0, 0}, ReplayFrame{0, -32768, -32768}})
        replay.frames.push_back(f);
    replay.events = {{0, ReplayEventKind::PointerDown, 65535, 0},
                     {0, ReplayEventKind::PointerUp},
                     {3, ReplayEventKind::AdFailedToShow}};
    std::string error;
    const std::optional<Replay> back = ReplayCodec::Decode(ReplayCodec::Encode(replay), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, replay);
}

// Everything below is refused with one line, whatever was done to the bytes.
void ExpectRefused(const std::string& bytes, const std::string& what) {
    std::string error;
    EXPECT_FALSE(ReplayCodec::Decode(bytes, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << what;
}

TEST(ReplayCodecTest, DamagedCutOrForeignBytesAreRefused) {
    const std::string bytes = ReplayCodec::Encode(PageRun(600));
    // Starts with empty input and stops one byte short of the whole.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        ExpectRefused(bytes.substr(0, cut), "cut to " + std::to_string(cut));
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // Flipping one bit always changes the byte, so no position may go unchecked.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        ExpectRefused(damaged, "byte " + std::to_string(at) + " flipped");
    }
    ExpectRefused(std::string(ReplayCodec::maxBytes + 1, 'T'), "too large");
    ExpectRefused("PK\x03\x04 not a replay at all", "a zip file");

    std::string otherFormat = bytes;
    // The message must name the format, so this byte has to be judged before general damage is
    // reported.
    otherFormat[3] = 2;
    std::string error;
    EXPECT_FALSE(ReplayCodec::Decode(otherFormat, error));
    EXPECT_NE(error.find("format 2"), std::string::npos) << error;

    EXPECT_FALSE(ReplayCodec::FromText("https://example.test/#replay=not*base64", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
