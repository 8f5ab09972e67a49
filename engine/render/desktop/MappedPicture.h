#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/desktop/PixelBlend.h"

namespace engine {

/// A picture laid on a pixel image turned, scaled or mirrored, drawn by the software renderer
/// itself: each pixel whose centre falls within the picture samples its texels through the
/// inverse of the turn with bilinear filtering, is tinted and blended; nothing is copied at the
/// drawn size. Where the picture is magnified, a pixel's four texels stay the same over a stretch
/// of its row: such a stretch is skipped when they are clear, blended as one colour when they
/// are one, and otherwise stepped with running sums, so that a turned picture across the screen
/// costs little more than a straight one.
class MappedPicture {
public:
    /// How the picture lies on the image: the centre of pixel (x, y) shows the point
    /// (u, v) = (u0 + x * uPerX + y * uPerY, v0 + x * vPerX + y * vPerY) of the picture, in its
    /// texels from its top-left corner.
    struct Mapping {
        float u0 = 0.0f, v0 = 0.0f;
        float uPerX = 1.0f, vPerX = 0.0f;
        float uPerY = 0.0f, vPerY = 1.0f;
    };

    /// Where the rows of a texture repeat one texel (clear texels all count as one) for at
    /// least a few columns, so that a magnified draw fills or skips such a stretch at once.
    struct Repeats {
        /// Row y's spans of columns [begin, end) are spans[rowStart[y]] up to
        /// spans[rowStart[y + 1]], left to right.
        std::vector<int> rowStart;
        std::vector<std::pair<int, int>> spans;

        static constexpr int minRepeat = 3;
        static Repeats Find(const PixelBlend::Texels& texels);
        /// The repeat of row `y` that holds column `x`; just that column when none does.
        std::pair<int, int> At(int y, int x) const;
    };

    /// The texels (srcX, srcY, srcWidth, srcHeight) of `from` laid on `dst` by `map` (the
    /// picture's edge texels reach to its edge), tinted by `look` (whose mirroring is left to
    /// the map) and blended over the pixels whose centres fall within the picture, as its two
    /// triangles would cover them. `repeats` (those of `from`, or null) speed it up.
    static void Over(const PixelBlend::Texels& from, const Repeats* repeats, int srcX, int srcY,
                     int srcWidth, int srcHeight, const Mapping& map, const PixelBlend::Look& look,
                     const PixelBlend::Image& dst);
    /// `colour` (ARGB8888) blended over the pixels whose centres fall within a `width` x `height`
    /// picture laid by `map`.
    static void Fill(uint32_t colour, float width, float height, const Mapping& map,
                     const PixelBlend::Image& dst);
};

}  // namespace engine
