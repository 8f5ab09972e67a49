#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// Straight-alpha blending of packed 0xAARRGGBB pixels (ARGB8888) over a pixel image, done by the
/// software renderer itself: SDL's own blitter spends several nanoseconds on every partly
/// transparent pixel, this a fraction of one.
class PixelBlend {
public:
    /// Pixels in memory: `pitch` bytes from one row to the next, rows from the top.
    struct Image {
        uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;

        uint32_t* Row(int y) const {
            return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                               static_cast<std::ptrdiff_t>(y) * pitch);
        }
    };

    /// Texels to draw from, read only: `pitch` bytes from one row to the next.
    struct Texels {
        const uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;

        const uint32_t* Row(int y) const {
            return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        }
    };

    /// Where a texture is not clear: for every row, the runs of columns [begin, end) that hold
    /// a texel with any alpha, so that a scaled draw skips the clear stretches between them.
    struct Runs {
        /// Row y's runs are spans[rowStart[y]] up to spans[rowStart[y + 1]].
        std::vector<int> rowStart;
        std::vector<std::pair<int, int>> spans;

        /// The runs of `texels`; clear gaps shorter than a few texels are not worth a run of
        /// their own and join their neighbours.
        static Runs Find(const Texels& texels);
        /// Texels inside the runs, of every row.
        int64_t Covered() const;
    };

    /// Tint bytes (r, g, b, a) and mirroring of a scaled draw.
    struct Look {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool flipX = false;
        bool flipY = false;
    };

    /// Blends `width` x `height` pixels of `src` (rows `srcPitch` bytes apart) with its top-left
    /// corner at (x, y) pixels from the top-left of `dst`: out = src * a + dst * (1 - a) for
    /// every channel, alpha included, rounded to the nearest byte. What falls outside `dst` is
    /// left out.
    static void Over(const uint32_t* src, int srcPitch, int width, int height, const Image& dst,
                     int x, int y);
    /// The bilinear mix of four texels (p00 top-left, p01 top-right, p10 and p11 below them),
    /// `fx` and `fy` in 256ths of the way right and down; each step rounds down.
    static uint32_t Bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx,
                             uint32_t fy);
    /// `pixel` with every channel scaled by the tint bytes of `look` (alpha by its alpha).
    static uint32_t Tint(uint32_t pixel, const Look& look);
    /// Blends one colour over the `width` x `height` pixels of `dst` whose top-left corner is at
    /// (x, y) pixels, as Over does for a picture of that colour.
    static void Fill(uint32_t colour, int width, int height, const Image& dst, int x, int y);
    /// One pixel of the above.
    static uint32_t Over(uint32_t src, uint32_t dst);
    /// The texels (srcX, srcY, srcWidth, srcHeight) of `from` scaled with bilinear filtering to
    /// `width` x `height` pixels, tinted and mirrored by `look`, blended over `dst` with their
    /// top-left corner at (x, y) pixels: what scaling, tinting and mirroring the texels first and
    /// then blending them unscaled shows. `runs` (those of `from`, or null) lets it skip
    /// clear texels; what falls outside `dst` is left out.
    static void ScaledOver(const Texels& from, const Runs* runs, int srcX, int srcY, int srcWidth,
                           int srcHeight, int width, int height, const Look& look, const Image& dst,
                           int x, int y);

private:
    // Two channels share one 32-bit word, a 16-bit lane each: a product of two bytes fits a lane.
    static constexpr uint32_t lanes = 0x00ff00ffu;

    // Each lane divided by 255, rounded to the nearest: exact for every lane up to 255 * 255.
    static uint32_t Divide255(uint32_t v) {
        v += 0x00800080u;
        return ((v + ((v >> 8) & lanes)) >> 8) & lanes;
    }
    // The two lanes of `a` and `b` mixed, `f` (0..256) parts of b in 256.
    static uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
        return ((a * (256 - f) + b * f) >> 8) & lanes;
    }
    static uint32_t Scale(uint32_t channel, uint32_t by) { return (channel * by + 127) / 255; }
};

// The per-pixel steps are here, where the drawing loops of other files can inline them.

inline uint32_t PixelBlend::Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    const uint32_t keep = 255 - a;
    const uint32_t redBlue = (src & lanes) * a + (dst & lanes) * keep;
    // The source's alpha lane counts as a full byte: out alpha = a + dst alpha * (1 - a).
    const uint32_t alphaGreen =
        (((src >> 8) & 0xffu) | 0x00ff0000u) * a + ((dst >> 8) & lanes) * keep;
    return Divide255(redBlue) | Divide255(alphaGreen) << 8;
}

inline uint32_t PixelBlend::Bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11,
                                     uint32_t fx, uint32_t fy) {
    const uint32_t redBlue =
        Mix(Mix(p00 & lanes, p01 & lanes, fx), Mix(p10 & lanes, p11 & lanes, fx), fy);
    const uint32_t alphaGreen = Mix(Mix((p00 >> 8) & lanes, (p01 >> 8) & lanes, fx),
                                    Mix((p10 >> 8) & lanes, (p11 >> 8) & lanes, fx), fy);
    return redBlue | alphaGreen << 8;
}

inline uint32_t PixelBlend::Tint(uint32_t pixel, const Look& look) {
    return Scale(pixel >> 24, look.a) << 24 | Scale((pixel >> 16) & 0xffu, look.r) << 16 |
           Scale((pixel >> 8) & 0xffu, look.g) << 8 | Scale(pixel & 0xffu, look.b);
}

}  // namespace engine
