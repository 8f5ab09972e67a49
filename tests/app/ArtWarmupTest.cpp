/*
 * Checks that a sprite and a sound which are made late get made by the warmup's thread and not by
 * the caller's. Each maker writes down the id of the thread it runs on, and the test compares that
 * with its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/desktop/ArtWarmup.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

using namespace std::chrono_literals;

TEST(ArtWarmup, MakesWhatWaitsForItsFirstUseOnItsOwnThread) {
    const std::thread::id main = std::this_thread::get_id();
    // The makers hold a share of these ids, so one that runs after the test has returned still
    // writes to live memory.
    auto drawnOn = std::make_shared<std::thread::id>();
    auto madeOn = std::make_shared<std::thread::id>();
    const engine::Sprite sprite = engine::Sprite::Deferred(8, 8, [drawnOn] {
        *drawnOn = std::this_thread::get_id();
        return std::vector<uint32_t>(64, 0xFFFFFFFFu);
    });
    const engine::AudioClip clip = engine::AudioClip::Deferred("beep", [madeOn] {
        *madeOn = std::this_thread::get_id();
        return engine::AudioClip("beep", std::vector<float>(100, 0.5f), 44100);
    });
    tiltstreak::ArtWarmup warmup;
    warmup.Start();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while ((!sprite.IsDrawn() || !clip.IsMade()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // These come before the id checks: an id nobody has written also differs from `main`, so those
    // would pass with no maker run.
    ASSERT_TRUE(sprite.IsDrawn());
    ASSERT_TRUE(clip.IsMade());
    EXPECT_NE(*drawnOn, main);
    EXPECT_NE(*madeOn, main);
    EXPECT_EQ(sprite.PixelAt(7, 7), 0xFFFFFFFFu);
    EXPECT_EQ(clip.SampleCount(), 100u);
}
