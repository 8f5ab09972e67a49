/*
 * Checks straight-alpha blending in layers, each resting on the one before. The one-pixel blend is
 * compared with a floating-point reference, then block blends and flat fills are compared with the
 * one-pixel blend, including where they are clipped by the image. Scaled draws are compared with
 * each other instead: one given the texture's runs and one without must leave identical images.
 * Blending happens in place, so tests with random destinations keep a copy of what was there
 * before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/desktop/PixelBlend.h"

using engine::PixelBlend;

namespace {

uint32_t Channel(uint32_t p, int shift) {
    return (p >> shift) & 0xffu;
}

// out = src * a + dst * (1 - a) per channel in floating point, alpha included.
uint32_t Reference(uint32_t src, uint32_t dst) {
    const float a = static_cast<float>(src >> 24) / 255.0f;
    uint32_t out = 0;
    // Alpha is left out of this loop because its source term is 255, not the source's alpha. With
    // 0xc0 over nothing that gives 192 again, where multiplying alpha by itself would give about
    // 145.
    for (int shift : {0, 8, 16}) {
        const float v = static_cast<float>(Channel(src, shift)) * a +
                        static_cast<float>(Channel(dst, shift)) * (1.0f - a);
        // A mix of two bytes stays within 0 to 255, so the rounded value cannot spill into the
        // next channel. Half red 0x80ff0000 over blue 0xff0000ff comes to 0xff80007f.
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    const float alpha = 255.0f * a + static_cast<float>(dst >> 24) * (1.0f - a);
    return out | static_cast<uint32_t>(std::lround(alpha)) << 24;
}

// About a quarter of the pixels come out clear, a quarter solid and the rest with random alpha.
// Clear ones keep their random colour, so colour leaking from them would show. The generator is
// taken by reference, so a second call continues the sequence instead of repeating the first
// block.
std::vector<uint32_t> RandomPixels(size_t count, std::mt19937& random) {
    std::vector<uint32_t> pixels(count);
    for (uint32_t& p : pixels) {
        p = random();
        // Clear and solid texels take their own paths: make them common.
        const uint32_t pick = random() % 4;
        if (pick == 0)
            p &= 0x00ffffffu;
        else if (pick == 1)
            p |= 0xff000000u;
    }
    return pixels;
}

}  // namespace

TEST(PixelBlend, OnePixelIsTheStraightAlphaMixRounded) {
    const struct {
        uint32_t src, dst;
    } cases[] = {
        {0x00ffffffu, 0xff102030u},  // clear leaves the destination
        {0xff405060u, 0x80102030u},  // solid replaces it, alpha too
        {0x80ff0000u, 0xff0000ffu},  // half red over blue
        {0x40000000u, 0xff336699u},  // a light shadow
        {0xc0123456u, 0x00000000u},  // over nothing: alpha becomes the source's
        {0x01ffffffu, 0x7f808080u}, {0xfe010203u, 0xfffefdfcu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelBlend::Over(c.src, c.dst), Reference(c.src, c.dst))
            << std::hex << c.src << " over " << c.dst;

    std::mt19937 random(7);
    for (int i = 0; i < 100000; ++i) {
        // The two declarators are evaluated in order, so a given seed yields the same pairs
        // everywhere; as arguments of one call their order would be open.
        const uint32_t src = random(), dst = random();
        ASSERT_EQ(PixelBlend::Over(src, dst), Reference(src, dst)) << std::hex << src << " " << dst;
    }
}

// Every width from 1 to 11 (whole groups of four and the rest), every pixel as the one-pixel
// blend gives it.
TEST(PixelBlend, BlocksBlendEveryPixelAsOnePixelDoes) {
    std::mt19937 random(11);
    for (int width = 1; width <= 11; ++width) {
        SCOPED_TRACE(width);
        const int height = 3;
        const std::vector<uint32_t> src = RandomPixels(static_cast<size_t>(width) * height, random);
        std::vector<uint32_t> dst = RandomPixels(static_cast<size_t>(width) * height, random);
        // The blend overwrites dst, so the expected values need the destination as it was.
        const std::vector<uint32_t> before = dst;
        PixelBlend::Over(src.data(), width * 4, width, height,
                         {dst.data(), width, height, width * 4}, 0, 0);
        // Both pitches equal the width, so one index finds the same pixel in source and
        // destination across the three rows.
        for (size_t i = 0; i < dst.size(); ++i)
            ASSERT_EQ(dst[i], PixelBlend::Over(src[i], before[i])) << "pixel " << i;
    }
}

TEST(PixelBlend, WhatFallsOutsideTheImageIsLeftOut) {
    constexpr int side = 8;
    const uint32_t half = 0x80ff0000u, background = 0xff0000ffu;
    // With one source colour and one background, a pixel can be right in just two ways, blended
    // once or untouched; blending it twice would give a third value.
    const uint32_t blended = PixelBlend::Over(half, background);
    // A 6 x 6 block placed so that it reaches past each side in turn, and past all of them.
    const struct {
        const char* name;
        int x, y, size;
    } cases[] = {
        {"inside", 1, 1, 6},          {"past the left", -3, 1, 6},  {"past the top", 1, -4, 6},
        {"past the right", 5, 2, 6},  {"past the bottom", 2, 6, 6}, {"past every side", -2, -2, 12},
        {"wholly outside", 9, -7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows wider than the block: the source's pitch must be followed, not its width.
        const int pitchPixels = c.size + 3;
        std::vector<uint32_t> src(static_cast<size_t>(pitchPixels) * c.size, half);
        // Ten pixels a row, of which the image is told of eight.
        std::vector<uint32_t> image(side * (side + 2), background);
        // The image's rows are wider than it, too; what lies past its width is never drawn.
        PixelBlend::Over(src.data(), pitchPixels * 4, c.size, c.size,
                         {image.data(), side, side, (side + 2) * 4}, c.x, c.y);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side + 2; ++x) {
                // Without x < side, the block at x = 5 with size 6 would be expected in columns 8
                // and 9, which lie in the row's padding. At x = -3 the same size leaves columns 0
                // to 2.
                const bool covered =
                    x < side && x >= c.x && x < c.x + c.size && y >= c.y && y < c.y + c.size;
                ASSERT_EQ(image[y * (side + 2) + x], covered ? blended : background)
                    << x << "," << y;
            }
        }
    }
}

TEST(PixelBlend, FillsBlendOneColourWithinTheImage) {
    std::mt19937 random(5);
    const struct {
        const char* name;
        int x, y, width, height;
    } cases[] = {
        {"inside", 2, 1, 9, 3},
        {"past the top left", -3, -2, 7, 5},
        {"past the bottom right", 6, 4, 9, 9},
        {"wholly outside", 13, 0, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The alpha is fixed at a partly transparent value, so the result depends on both the fill
        // and the pixel beneath it.
        const uint32_t colour = 0x90000000u | (random() & 0x00ffffffu);
        std::vector<uint32_t> image = RandomPixels(12 * 7, random);
        const std::vector<uint32_t> before = image;
        PixelBlend::Fill(colour, c.width, c.height, {image.data(), 12, 7, 12 * 4}, c.x, c.y);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 12; ++x) {
                // Clipping follows from the loops staying within 12 x 7: the fill at (-3, -2) of 7
                // x 5 is expected in columns 0 to 3 and rows 0 to 2.
                const bool covered =
                    x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
                const uint32_t was = before[y * 12 + x];
                ASSERT_EQ(image[y * 12 + x], covered ? PixelBlend::Over(colour, was) : was)
                    << x << "," << y;
            }
        }
    }
}

// A ring of random colours with a clear middle and clear corners, as round sprites are.
TEST(PixelBlend, ScaledDrawsSkipOnlyClearTexels) {
    constexpr int side = 40;
    std::mt19937 random(3);
    std::vector<uint32_t> texels(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float r = std::hypot(x - 19.5f, y - 19.5f);
            const uint32_t colour = random() & 0x00ffffffu;
            // The ring is solid from radius 12 to 18 and has a thin translucent rim out to 19:
            // texel (35, 19), at about 15.5, is solid, and (1, 19), at about 18.5, gets 0x60.
            const uint32_t alpha = r > 19.0f || r < 12.0f ? 0u : r > 18.0f ? 0x60u : 0xffu;
            texels[y * side + x] = alpha << 24 | colour;
        }
    }
    const PixelBlend::Texels from{texels.data(), side, side, side * 4};
    // Found once for the whole texture and used for each case, so the runs must also serve draws
    // that take a part of it, mirror it or change its size.
    const PixelBlend::Runs runs = PixelBlend::Runs::Find(from);
    const struct {
        const char* name;
        // The first four are the source rectangle in texels, the rest the drawn size and position
        // in pixels, which may reach outside the 120 x 100 image.
        int srcX, srcY, srcWidth, srcHeight, width, height, x, y;
        PixelBlend::Look look;
    } cases[] = {
        {"scaled up", 0, 0, 40, 40, 97, 97, 1, 2, {}},
        {"scaled down", 0, 0, 40, 40, 13, 13, 30, 40, {}},
        {"stretched, tinted", 0, 0, 40, 40, 120, 31, -10, 5, {200, 100, 50, 128, false, false}},
        {"mirrored both ways", 0, 0, 40, 40, 77, 90, 3, -20, {255, 255, 255, 255, true, true}},
        {"part of the texture", 5, 8, 22, 17, 70, 60, 40, 50, {255, 255, 255, 200, true, false}},
        {"past every side", 0, 0, 40, 40, 200, 180, -30, -25, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> skipping(120 * 100, 0xff204060u);
        // Both images must start out alike, since any difference afterwards is put down to the
        // runs.
        std::vector<uint32_t> every = skipping;
        PixelBlend::ScaledOver(from, &runs, c.srcX, c.srcY, c.srcWidth, c.srcHeight, c.width,
                               c.height, c.look, {skipping.data(), 120, 100, 120 * 4}, c.x, c.y);
        PixelBlend::ScaledOver(from, nullptr, c.srcX, c.srcY, c.srcWidth, c.srcHeight, c.width,
                               c.height, c.look, {every.data(), 120, 100, 120 * 4}, c.x, c.y);
        int drawn = 0;
        for (size_t i = 0; i < every.size(); ++i) {
            // Exact equality, because skipping may save work but not change a pixel. A mismatch is
            // reported by column and row: index 250 is 10,2.
            ASSERT_EQ(skipping[i], every[i]) << "pixel " << i % 120 << "," << i / 120;
            drawn += every[i] != 0xff204060u ? 1 : 0;
        }
        // Two untouched images would be equal as well, so something must have been drawn.
        EXPECT_GT(drawn, 0);
    }
}
