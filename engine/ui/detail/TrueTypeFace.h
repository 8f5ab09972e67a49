#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/FontFiles.h"

namespace engine::detail {

/// Vertical metrics of a face at one pixel size, in whole pixels as lines are laid out.
struct FaceMetrics {
    /// Baseline up to the top of the tallest glyph.
    int ascent = 0;
    /// Baseline down to the bottom of the lowest glyph (positive).
    int descent = 0;
    /// Recommended distance between two baselines.
    int lineSkip = 0;
};

/// One glyph rasterised at one size: coverage 0..255 row by row from the top.
struct GlyphBitmap {
    /// Pen advance to the next glyph (pixels).
    int advance = 0;
    int width = 0;
    int height = 0;
    /// From the pen position right to the bitmap's left edge (pixels).
    int left = 0;
    /// From the baseline up to the bitmap's top edge (pixels).
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// A TrueType face parsed from the bytes of its file, rasterising glyphs at any pixel size. It
/// keeps the bytes for its whole life; nothing of the parser shows outside this pair of files.
class TrueTypeFace {
public:
    /// Parses `fontFile` (face `faceIndex` of a collection); IsLoaded() is false when the bytes
    /// hold no usable font there.
    explicit TrueTypeFace(FontBytes fontFile, int faceIndex = 0);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    bool IsLoaded() const { return parsed != nullptr; }
    /// True when the font has a glyph of its own for `code` (not its missing-glyph box).
    bool HasGlyph(char32_t code) const;
    /// Metrics at `pixelSize` (pixels per em).
    FaceMetrics Metrics(int pixelSize) const;
    /// Pen advance of `code` at `pixelSize` in whole pixels, the same as Rasterise gives, without
    /// rasterising; 0 when no face is loaded.
    int Advance(char32_t code, int pixelSize) const;
    /// Rasterises `code` at `pixelSize` (pixels per em). `slant` shears the outline to the right
    /// by that many pixels per pixel of height above the baseline (0 upright). A code point the
    /// font lacks draws its missing-glyph box. Returns false only when no face is loaded.
    bool Rasterise(char32_t code, int pixelSize, float slant, GlyphBitmap& out) const;

private:
    struct Parsed;
    int GlyphIndex(char32_t code) const;
    int AdvanceOfGlyph(int glyph, float scale) const;
    FontBytes bytes;
    std::unique_ptr<Parsed> parsed;
};

}  // namespace engine::detail
