#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/FontFiles.h"
#include "engine/ui/detail/GlyphAtlas.h"
#include "engine/ui/detail/TrueTypeFace.h"

using namespace engine;

namespace {

constexpr int pixelSize = 48;

// Coverage of one row of a glyph's bitmap, and the centre of its ink along that row.
struct RowInk {
    int total = 0;
    float centre = 0.0f;
};
RowInk InkOfRow(const GlyphAtlas& atlas, const GlyphInfo& glyph, int row) {
    RowInk ink;
    float weighted = 0.0f;
    for (int x = 0; x < glyph.width; ++x) {
        const int value =
            atlas.Coverage()[static_cast<size_t>(glyph.y + row) * atlas.Width() + glyph.x + x];
        ink.total += value;
        weighted += static_cast<float>(value * x);
    }
    ink.centre = ink.total > 0 ? weighted / static_cast<float>(ink.total) : 0.0f;
    return ink;
}

int InkOf(const GlyphAtlas& atlas, const GlyphInfo& glyph) {
    int total = 0;
    for (int row = 0; row < glyph.height; ++row)
        total += InkOfRow(atlas, glyph, row).total;
    return total;
}

}  // namespace

TEST(GlyphAtlas, GlyphsSitOnTheBaselineInTheFacesProportions) {
    GlyphAtlas& atlas = GlyphAtlas::For(false, false, pixelSize);
    ASSERT_TRUE(atlas.IsLoaded());
    EXPECT_GT(atlas.Ascent(), pixelSize / 2);
    EXPECT_GT(atlas.Descent(), 0);
    EXPECT_GE(atlas.LineSkip(), atlas.Ascent() + atlas.Descent());
    EXPECT_LE(atlas.LineSkip(), pixelSize * 3 / 2);

    // Bottom of the bitmap relative to the baseline (pixels, up positive).
    const auto bottom = [&atlas](char32_t code) {
        const GlyphInfo& g = atlas.Glyph(code);
        return g.top - g.height;
    };
    EXPECT_NEAR(bottom(U'x'), 0, 1);
    EXPECT_NEAR(bottom(U'H'), 0, 1);
    EXPECT_LT(bottom(U'g'), -pixelSize / 8);
    // Capitals reach about three quarters of the em; an umlaut's dots rise above them.
    EXPECT_NEAR(atlas.Glyph(U'H').top, pixelSize * 0.73f, pixelSize * 0.05f);
    EXPECT_GT(atlas.Glyph(U'Ä').top, atlas.Glyph(U'H').top);
    EXPECT_LT(atlas.Glyph(U'i').advance, atlas.Glyph(U'W').advance);
    // Advances are whole pixels: the layout places glyph bitmaps on whole pixels.
    for (char32_t code : {U'a', U'm', U'1', U' '}) {
        const float advance = atlas.Glyph(code).advance;
        EXPECT_GT(advance, 0.0f) << static_cast<int>(code);
        EXPECT_EQ(advance, static_cast<float>(static_cast<int>(advance)));
    }
    // A blank has an advance and no bitmap; a code point the font lacks draws its box.
    EXPECT_EQ(atlas.Glyph(U' ').width, 0);
    const GlyphInfo& missing = atlas.Glyph(0x10FFFD);
    EXPECT_GT(missing.width, 0);
    EXPECT_GT(missing.height, 0);
}

TEST(GlyphAtlas, BoldIsHeavierAndItalicLeansRight) {
    GlyphAtlas& regular = GlyphAtlas::For(false, false, pixelSize);
    GlyphAtlas& bold = GlyphAtlas::For(true, false, pixelSize);
    GlyphAtlas& italic = GlyphAtlas::For(false, true, pixelSize);
    ASSERT_NE(&regular, &bold);
    ASSERT_NE(&regular, &italic);

    const GlyphInfo& upright = regular.Glyph(U'l');
    EXPECT_GT(InkOf(bold, bold.Glyph(U'l')), InkOf(regular, upright) * 3 / 2);
    EXPECT_GT(bold.Glyph(U'm').advance, upright.advance);

    // The upright stem is straight; the slanted one's top sits right of its foot by about a fifth
    // of its height, and both faces share one advance.
    const auto lean = [](const GlyphAtlas& atlas, const GlyphInfo& g) {
        return InkOfRow(atlas, g, 1).centre - InkOfRow(atlas, g, g.height - 2).centre;
    };
    EXPECT_NEAR(lean(regular, upright), 0.0f, 0.5f);
    const GlyphInfo& slanted = italic.Glyph(U'l');
    EXPECT_NEAR(lean(italic, slanted), 0.207f * static_cast<float>(slanted.height - 3), 1.5f);
    EXPECT_EQ(slanted.advance, upright.advance);
}

TEST(TrueTypeFace, BytesThatHoldNoWholeFontAreRefusedWithoutReadingPastThem) {
    const FontBytes file = FontFiles::Read(FontFace::Regular);
    const std::vector<uint8_t> font(file.Data(), file.Data() + file.Size());
    ASSERT_GT(font.size(), 100000u);
    {
        detail::TrueTypeFace face(file);
        ASSERT_TRUE(face.IsLoaded());
        detail::GlyphBitmap glyph;
        ASSERT_TRUE(face.Rasterise(U'A', pixelSize, 0.0f, glyph));
        EXPECT_EQ(glyph.coverage.size(), static_cast<size_t>(glyph.width) * glyph.height);
        EXPECT_GT(glyph.width, 0);
    }

    // The first table record whose offset is rewritten to lie past the end of the file.
    std::vector<uint8_t> farTable = font;
    const uint32_t past = static_cast<uint32_t>(font.size());
    const uint8_t pastBytes[4] = {static_cast<uint8_t>(past >> 24), static_cast<uint8_t>(past >> 16),
                                  static_cast<uint8_t>(past >> 8), static_cast<uint8_t>(past)};
    std::memcpy(farTable.data() + 12 + 8, pastBytes, 4);

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"shorter than a header", std::vector<uint8_t>(font.begin(), font.begin() + 15)},
        {"truncated", std::vector<uint8_t>(font.begin(), font.begin() + 4096)},
        {"a table past the end", farTable},
        {"not a font", std::vector<uint8_t>(4096, 0xFF)},
        {"a collection header only", {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 16}},
    };
    for (const auto& c : cases) {
        detail::TrueTypeFace face{FontBytes(c.bytes)};
        EXPECT_FALSE(face.IsLoaded()) << c.name;
        detail::GlyphBitmap glyph;
        EXPECT_FALSE(face.Rasterise(U'A', pixelSize, 0.0f, glyph)) << c.name;
        EXPECT_EQ(face.Metrics(pixelSize).lineSkip, 0) << c.name;
    }
}
