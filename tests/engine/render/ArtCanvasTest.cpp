/*
 * Checks that the rounded box and outline ArtCanvas makes without a canvas equal, pixel for pixel,
 * the same shapes drawn on one. One table of sizes drives both loops, and a last check pins down
 * the pixel format on a single box.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ArtCanvas.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

struct BoxCase {
    int width;
    int height;
    float corner;
};

// The canvas-free rounded box and outline must give the very pixels of the canvas drawing it
// replaces.
TEST(ArtCanvas, WhiteBoxAndOutlineMatchTheCanvasDrawing) {
    // The 20 x 20 box asks for a corner of 40, more than half its side, so both ways of drawing
    // must treat an oversized radius alike.
    const BoxCase cases[] = {{64, 32, 10.0f}, {31, 47, 8.5f}, {20, 20, 40.0f},
                             {9, 5, 0.0f},    {1, 1, 0.3f},   {300, 120, 36.0f}};
    for (const BoxCase& c : cases) {
        ArtCanvas canvas(c.width, c.height);
        const Vector2 centre{c.width * 0.5f, c.height * 0.5f};
        canvas.FillRoundedBox(centre, centre, c.corner, Color(1.0f, 1.0f, 1.0f, 1.0f));
        const Sprite drawn = canvas.ToSprite(50.0f);
        const Sprite made = ArtCanvas::WhiteRoundedBox(c.width, c.height, c.corner, 50.0f, "Box");
        ASSERT_EQ(made.Width(), c.width);
        ASSERT_EQ(made.Height(), c.height);
        EXPECT_EQ(made.Pixels(), drawn.Pixels()) << c.width << "x" << c.height << " r" << c.corner;
        EXPECT_FLOAT_EQ(made.PixelsPerUnit(), 50.0f);
    }
    for (const BoxCase& c : cases) {
        const float thickness = std::min(10.0f, c.width * 0.3f);
        ArtCanvas canvas(c.width, c.height);
        const Vector2 centre{c.width * 0.5f, c.height * 0.5f};
        // The path runs half a thickness inside the border: a 64 x 32 box has thickness 10 and
        // half extents 27 x 11.
        const Vector2 half = centre - Vector2{thickness * 0.5f, thickness * 0.5f};
        canvas.StrokeRoundedBox(centre, half, c.corner, thickness, Color(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_EQ(ArtCanvas::WhiteBoxOutlinePixels(c.width, c.height, c.corner, thickness),
                  canvas.ToPixels())
            << "outline " << c.width << "x" << c.height << " r" << c.corner;
    }
    // Solid in the middle, clear in a rounded-off corner.
    const Sprite box = ArtCanvas::WhiteRoundedBox(64, 32, 10.0f);
    EXPECT_EQ(box.PixelAt(32, 16), 0xFFFFFFFFu);
    // Alpha is the low byte, and a clear pixel still keeps white in its colour bytes.
    EXPECT_EQ(box.PixelAt(0, 0), 0xFFFFFF00u);
}

}  // namespace
