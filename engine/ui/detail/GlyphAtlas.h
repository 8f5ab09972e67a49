#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/FontFiles.h"

namespace engine {

/// Where one glyph sits in its atlas and how it is placed on a line (atlas pixels; offsets in
/// pixels of the font size, which are canvas units for UI text).
struct GlyphInfo {
    /// Pen advance to the next glyph.
    float advance = 0.0f;
    /// The glyph's bitmap in the atlas; width or height 0 when it draws nothing.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// From the pen position right to the bitmap's left edge.
    int left = 0;
    /// From the baseline up to the bitmap's top edge.
    int top = 0;
};

/// The glyphs of one face (regular or bold, optionally slanted) at one pixel size, rasterised
/// from the face's font file into one coverage image that every label of that face and size
/// shares. Metrics come from the font file alone, so layout works without a display. Each character
/// is rasterised on its first use (which changes `Version`): a big display size that only ever
/// shows digits keeps a small image.
class GlyphAtlas {
public:
    /// The shared atlas of that face and size (pixels, clamped to 1..512), made on first use.
    static GlyphAtlas& For(bool bold, bool italic, int pixelSize);
    /// Pixels from the baseline up (ascent) and between baselines (line skip) of that face and
    /// size, as its atlas would give them, without making the atlas: for measuring text at sizes
    /// it may never be drawn at.
    static void MeasureLine(bool bold, int pixelSize, int& ascent, int& lineSkip);
    /// Pen advance of `code` at that face and size (pixels), without making an atlas.
    static float MeasureAdvance(bool bold, char32_t code, int pixelSize);
    /// The forms the fallback font draws Chinese and Japanese characters in from now on, in every
    /// atlas: the glyphs it drew in the old forms are drawn again when next asked for.
    static void UseHanForms(HanForms forms);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph of a Unicode code point; a missing glyph draws the font's replacement box.
    const GlyphInfo& Glyph(char32_t code) {
        if (code < ascii.size()) {
            if (!asciiMade[code])
                MakeAscii(code);
            return ascii[code];
        }
        return OtherGlyph(code);
    }
    /// Pixels from the baseline up to the top of the tallest glyph.
    int Ascent() const { return ascent; }
    /// Pixels from the baseline down to the bottom of the lowest glyph (positive).
    int Descent() const { return descent; }
    /// Recommended pixels between two baselines.
    int LineSkip() const { return lineSkip; }
    int PixelSize() const { return pixelSize; }
    /// False when the font file could not be opened (glyphs then have no bitmap).
    bool IsLoaded() const;

    /// Atlas image size in pixels.
    int Width() const { return width; }
    int Height() const { return height; }
    /// Glyph coverage 0..255 per pixel, row by row from the top.
    const std::vector<uint8_t>& Coverage() const { return coverage; }
    /// Row `y` of the atlas as straight RGBA pixels packed 0xRRGGBBAA, for a texture upload:
    /// white, with the coverage in alpha. The atlas keeps only the coverage.
    void PixelRow(int y, uint32_t* row) const;
    /// Grows whenever glyphs are added, so uploaded textures know to refresh.
    uint64_t Version() const { return version; }

private:
    struct Font;
    GlyphAtlas(bool bold, bool italic, int pixelSize);
    const GlyphInfo& OtherGlyph(char32_t code);
    void MakeAscii(char32_t code);
    GlyphInfo Rasterise(char32_t code);
    bool Reserve(int w, int h, int& outX, int& outY);

    std::unique_ptr<Font> font;
    int pixelSize = 0;
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
    std::array<GlyphInfo, 128> ascii{};
    std::array<bool, 128> asciiMade{};
    std::unordered_map<char32_t, GlyphInfo> others;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    uint64_t version = 0;
};

}  // namespace engine
