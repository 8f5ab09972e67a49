#pragma once

#include <cstdint>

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
    };

    /// Blends `width` x `height` pixels of `src` (rows `srcPitch` bytes apart) with its top-left
    /// corner at (x, y) pixels from the top-left of `dst`: out = src * a + dst * (1 - a) for
    /// every channel, alpha included, rounded to the nearest byte. What falls outside `dst` is
    /// left out.
    static void Over(const uint32_t* src, int srcPitch, int width, int height, const Image& dst,
                     int x, int y);
    /// One pixel of the above.
    static uint32_t Over(uint32_t src, uint32_t dst);
};

}  // namespace engine
