#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A small RGBA canvas for drawing sprites in code. Every shape is anti-aliased from its exact
/// distance field and composited "over" in straight alpha. Coordinates are canvas pixels from the
/// top-left with pixel centres at +0.5; angles are degrees counter-clockwise as seen (y up).
class ArtCanvas {
public:
    /// A transparent canvas of `width` x `height` pixels.
    ArtCanvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    void Clear(const Color& color = Color(1.0f, 1.0f, 1.0f, 0.0f));

    // Filled shapes (pixels).
    void FillCircle(Vector2 centre, float radius, const Color& color);
    void FillEllipse(Vector2 centre, Vector2 radii, const Color& color);
    /// A box of half extents `halfSize` whose corners are rounded by `cornerRadius` pixels.
    void FillRoundedBox(Vector2 centre, Vector2 halfSize, float cornerRadius, const Color& color);
    /// An ellipse whose edge fades out over `blur` pixels on each side of its rim (soft shadows).
    void FillSoftEllipse(Vector2 centre, Vector2 radii, float blur, const Color& color);

    // Strokes (pixels; `thickness` is the full width of the line).
    void StrokeCircle(Vector2 centre, float radius, float thickness, const Color& color);
    void StrokeRoundedBox(Vector2 centre, Vector2 halfSize, float cornerRadius, float thickness,
                          const Color& color);
    /// A straight line with round caps.
    void StrokeLine(Vector2 from, Vector2 to, float thickness, const Color& color);
    /// A circular arc from `startDegrees` to `endDegrees` (counter-clockwise), round caps.
    void StrokeArc(Vector2 centre, float radius, float startDegrees, float endDegrees,
                   float thickness, const Color& color);

    /// The pixel at (x, y); transparent outside.
    Color PixelAt(int x, int y) const;
    /// The canvas as a sprite with `pixelsPerUnit` pixels per world unit.
    Sprite ToSprite(float pixelsPerUnit = 100.0f, std::string name = {}) const;
    /// The canvas packed 0xRRGGBBAA, rows from the top (a sprite's pixel layout).
    std::vector<uint32_t> ToPixels() const;
    /// The sprite of a transparent `width` x `height` canvas filled edge to edge by a white box
    /// with corners rounded by `cornerRadius` pixels, made without a canvas: panels as big as the
    /// screen are drawn at start-up, and a canvas costs 16 bytes and three passes per pixel.
    static Sprite WhiteRoundedBox(int width, int height, float cornerRadius,
                                  float pixelsPerUnit = 100.0f, std::string name = {});
    /// The packed pixels of that box.
    static std::vector<uint32_t> WhiteRoundedBoxPixels(int width, int height, float cornerRadius);
    /// The packed pixels of a white rounded-box outline `thickness` pixels wide whose outer edge
    /// meets the canvas edges, as StrokeRoundedBox draws it on a transparent canvas (the run's
    /// frame is as big as the screen).
    static std::vector<uint32_t> WhiteBoxOutlinePixels(int width, int height, float cornerRadius,
                                                       float thickness);

private:
    template <class Distance>
    void Cover(Vector2 lo, Vector2 hi, const Color& color, const Distance& distance);
    // White "over" transparent white stays white, so only the alpha carries the coverage.
    template <class CoverageAt>
    static std::vector<uint32_t> WhiteShape(int width, int height, const CoverageAt& coverage);
    void Blend(int x, int y, const Color& color, float coverage);

    int width;
    int height;
    std::vector<Color> pixels;
};

}  // namespace engine
