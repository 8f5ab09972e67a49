/*
 * Pins down when a Sprite's pixels come into being. A deferred sprite holds a draw function that
 * runs on the first read or on a warm-up call, and again on a read after a release. The tests
 * count those runs through a counter or list that the draw lambdas share by shared_ptr. Waiting
 * sprites sit in one queue behind the static DrawNextPending, so a test that checks its result has
 * to empty it first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"

using namespace engine;

namespace {

std::vector<uint32_t> Checker(int width, int height) {
    std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
    // The pattern follows the linear index, not the column: in a 6 by 4 image, index 3 is pixel
    // (3, 0) and gets the first colour, index 1 is pixel (1, 0) and gets the second.
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = (i % 3 == 0) ? 0xFF0000FFu : 0x00FF0080u;
    return rgba;
}

}  // namespace

TEST(Sprite, DeferredSpriteKnowsItsSizeAtOnceAndDrawsOnceOnFirstRead) {
    auto draws = std::make_shared<std::atomic<int>>(0);
    const Sprite sprite = Sprite::Deferred(
        6, 4,
        [draws] {
            ++*draws;
            return Checker(6, 4);
        },
        50.0f, "checker");
    // The copy shares its drawing with the original: the threads read only the copy, yet the
    // original reports itself drawn afterwards.
    const Sprite copy = sprite;
    EXPECT_EQ(sprite.Width(), 6);
    EXPECT_EQ(sprite.Height(), 4);
    // 6 pixels at 50 pixels per unit are 0.12 units.
    EXPECT_FLOAT_EQ(sprite.WorldSize().x, 0.12f);
    EXPECT_NE(sprite.Id(), 0u);
    EXPECT_EQ(sprite.Name(), "checker");
    EXPECT_FALSE(sprite.IsDrawn());
    EXPECT_EQ(draws->load(), 0);

    // Readers racing on the first read all see the one drawing.
    std::vector<std::thread> readers;
    // Threads only count mismatches here; the check runs once, after all of them are joined.
    std::atomic<int> wrong{0};
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&] {
            if (copy.PixelAt(3, 0) != 0xFF0000FFu || copy.Pixels() != Checker(6, 4))
                ++wrong;
        });
    }
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(draws->load(), 1);
    EXPECT_TRUE(sprite.IsDrawn());
    EXPECT_EQ(sprite.PixelAt(1, 0), 0x00FF0080u);
    // Column 6 is one past the last. It must read as 0 and not run on into index 6, which holds
    // the first colour.
    EXPECT_EQ(sprite.PixelAt(6, 0), 0u);
    EXPECT_EQ(draws->load(), 1);
}

TEST(Sprite, PixelsThatDoNotFitTheSizeAreLoggedAndDrawNothing) {
    LogCapture log;
    // The draw function returns 12 pixels for a size of 16. That shows only when it runs, so the
    // sprite keeps its size and reads as 16 zeros.
    const Sprite deferred = Sprite::Deferred(4, 4, [] { return Checker(4, 3); }, 100.0f, "d");
    EXPECT_EQ(deferred.Width(), 4);
    EXPECT_EQ(deferred.Pixels(), std::vector<uint32_t>(16, 0u));
    EXPECT_EQ(log.ErrorCount(), 1u);

    // These three are refused at construction: 6 pixels for 9, a width of 0, and a scale of 0.
    // Each logs one error, which with the earlier one makes 4.
    const Sprite shortOfPixels(3, 3, Checker(3, 2));
    const Sprite noSize = Sprite::Deferred(0, 4, [] { return Checker(0, 4); });
    const Sprite noScale(2, 2, Checker(2, 2), 0.0f);
    for (const Sprite* empty : {&shortOfPixels, &noSize, &noScale}) {
        EXPECT_FALSE(empty->IsValid());
        EXPECT_TRUE(empty->Pixels().empty());
    }
    EXPECT_EQ(log.ErrorCount(), 4u);
    EXPECT_FALSE(ArtCanvas(0, 5).ToSprite().IsValid());
}

TEST(Sprite, WarmUpDrawsWaitingSpritesOldestFirstAndSkipsDroppedOnes) {
    // Sprites left waiting by earlier tests would otherwise be drawn first and counted below.
    while (Sprite::DrawNextPending()) {
    }
    auto order = std::make_shared<std::vector<int>>();
    auto make = [order](int tag) {
        return Sprite::Deferred(2, 2, [order, tag] {
            order->push_back(tag);
            return Checker(2, 2);
        });
    };
    const Sprite first = make(1);
    std::optional<Sprite> dropped = make(2);
    const Sprite shownEarly = make(3);
    const Sprite last = make(4);
    // This destroys the only handle to sprite 2, so its draw function must never run.
    dropped.reset();
    // Reading sprite 3 draws it ahead of its turn. The warm-up then finds only 1 and 4, which
    // gives the order 3, 1, 4 and a count of 2.
    shownEarly.Pixels();

    int drawn = 0;
    while (Sprite::DrawNextPending())
        ++drawn;
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(*order, (std::vector<int>{3, 1, 4}));
    EXPECT_TRUE(first.IsDrawn());
    EXPECT_TRUE(last.IsDrawn());
}

TEST(Sprite, ArtIsDrawnOnFirstUseWithTheSamePixelsAsDrawnAtOnce) {
    const Sprite box = SpriteArt::RoundedBox(90, 48, 22.0f);
    EXPECT_FALSE(box.IsDrawn());
    EXPECT_EQ(box.Pixels(), ArtCanvas::WhiteRoundedBox(90, 48, 22.0f).Pixels());

    const Sprite circle = SpriteArt::Circle(40, 20.0f);
    EXPECT_FALSE(circle.IsDrawn());
    ArtCanvas canvas(40, 40);
    canvas.FillCircle({20.0f, 20.0f}, 20.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(circle.Pixels(), canvas.ToPixels());
    EXPECT_FLOAT_EQ(circle.PixelsPerUnit(), 20.0f);
}

TEST(Sprite, ReleasedPixelsAreDrawnAgainOnTheNextReadAndGivenPixelsStay) {
    // With the queue empty, a false result further down can only mean that the released sprite did
    // not join it again.
    while (Sprite::DrawNextPending()) {
    }
    auto draws = std::make_shared<std::atomic<int>>(0);
    const Sprite deferred = Sprite::Deferred(6, 4, [draws] {
        ++*draws;
        return Checker(6, 4);
    });
    deferred.Pixels();
    deferred.ReleasePixels();
    // Released pixels were drawn: the warm-up leaves them until something reads them again.
    EXPECT_TRUE(deferred.IsDrawn());
    EXPECT_FALSE(Sprite::DrawNextPending());
    EXPECT_EQ(draws->load(), 1);
    // Of these two reads only the first draws; the second uses the pixels it left, so the count
    // stops at 2.
    EXPECT_EQ(deferred.PixelAt(3, 0), 0xFF0000FFu);
    EXPECT_EQ(deferred.Pixels(), Checker(6, 4));
    EXPECT_EQ(draws->load(), 2);

    const Sprite given(6, 4, Checker(6, 4));
    // No draw function could bring these pixels back, so the release must leave them in place.
    given.ReleasePixels();
    EXPECT_EQ(given.Pixels(), Checker(6, 4));
}
