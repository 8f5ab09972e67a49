#include "engine/ui/detail/TrueTypeFace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

// The library's own code trips -Wextra; its warnings are not ours to fix. Its functions stay
// private to this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::detail {

struct TrueTypeFace::Parsed {
    stbtt_fontinfo info{};
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
};

namespace {

// How far a curve may stray from its flattened polyline, in pixels.
constexpr float flatness = 0.35f;
// A table directory's header; a collection's header is one offset longer, and shorter bytes are
// refused before the parser reads past them.
constexpr size_t minFontBytes = 12;
constexpr size_t minCollectionBytes = 16;

uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The parser trusts the file's table directory; a truncated or foreign file must not send it
// reading past the bytes. True when the directory at `offset` and every table it lists lie
// inside the file.
bool TablesInside(const FontBytes& file, int offset) {
    const uint8_t* bytes = file.Data();
    const size_t start = static_cast<size_t>(offset);
    if (start + minFontBytes > file.Size())
        return false;
    const size_t tables = (size_t{bytes[start + 4]} << 8) | bytes[start + 5];
    constexpr size_t recordBytes = 16;
    if (start + minFontBytes + tables * recordBytes > file.Size())
        return false;
    for (size_t t = 0; t < tables; ++t) {
        const uint8_t* record = bytes + start + minFontBytes + t * recordBytes;
        const uint64_t tableOffset = ReadU32(record + 8);
        const uint64_t tableLength = ReadU32(record + 12);
        if (tableOffset + tableLength > file.Size())
            return false;
    }
    return true;
}

short ClampToShort(float value) {
    return static_cast<short>(std::clamp(std::lround(value), static_cast<long>(SHRT_MIN),
                                         static_cast<long>(SHRT_MAX)));
}

}  // namespace

TrueTypeFace::TrueTypeFace(FontBytes fontFile, int faceIndex) : bytes(std::move(fontFile)) {
    // A collection's header lists one offset per face after its first 12 bytes; the parser reads
    // the one asked for without looking at the size.
    if (faceIndex < 0 || bytes.Size() < minCollectionBytes + 4 * static_cast<size_t>(faceIndex))
        return;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.Data(), faceIndex);
    auto face = std::make_unique<Parsed>();
    if (offset < 0 || !TablesInside(bytes, offset) ||
        stbtt_InitFont(&face->info, bytes.Data(), offset) == 0)
        return;
    stbtt_GetFontVMetrics(&face->info, &face->ascender, &face->descender, &face->lineGap);
    parsed = std::move(face);
}

TrueTypeFace::~TrueTypeFace() = default;

FaceMetrics TrueTypeFace::Metrics(int pixelSize) const {
    FaceMetrics metrics;
    if (!parsed)
        return metrics;
    const float scale =
        stbtt_ScaleForMappingEmToPixels(&parsed->info, static_cast<float>(pixelSize));
    // Rounded outwards so that lines of one size stack on whole pixels and no glyph pokes out.
    metrics.ascent = static_cast<int>(std::ceil(static_cast<float>(parsed->ascender) * scale));
    metrics.descent = static_cast<int>(std::floor(static_cast<float>(-parsed->descender) * scale));
    metrics.lineSkip = static_cast<int>(std::ceil(
        static_cast<float>(parsed->ascender - parsed->descender + parsed->lineGap) * scale));
    return metrics;
}

int TrueTypeFace::GlyphIndex(char32_t code) const {
    // Code points past Unicode's range map to the missing glyph like any other absent one.
    return code <= 0x10FFFF ? stbtt_FindGlyphIndex(&parsed->info, static_cast<int>(code)) : 0;
}

bool TrueTypeFace::HasGlyph(char32_t code) const {
    return parsed && GlyphIndex(code) != 0;
}

int TrueTypeFace::AdvanceOfGlyph(int glyph, float scale) const {
    int advanceWidth = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&parsed->info, glyph, &advanceWidth, &leftBearing);
    // Scaled to 1/64 pixel first and then rounded to whole pixels, as font engines with 26.6
    // fixed-point metrics do: advances that end on exactly half a pixel round up.
    const long advance64 = std::lround(static_cast<double>(advanceWidth) * scale * 64.0);
    return static_cast<int>((advance64 + 32) / 64);
}

int TrueTypeFace::Advance(char32_t code, int pixelSize) const {
    if (!parsed)
        return 0;
    const float scale =
        stbtt_ScaleForMappingEmToPixels(&parsed->info, static_cast<float>(pixelSize));
    return AdvanceOfGlyph(GlyphIndex(code), scale);
}

bool TrueTypeFace::Rasterise(char32_t code, int pixelSize, float slant, GlyphBitmap& out) const {
    out = {};
    if (!parsed)
        return false;
    const stbtt_fontinfo& info = parsed->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    const int glyph = GlyphIndex(code);
    out.advance = AdvanceOfGlyph(glyph, scale);

    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
    if (count <= 0 || vertices == nullptr) {
        stbtt_FreeShape(&info, vertices);
        return true;
    }
    // The slant shears the outline before it is rasterised, as an oblique face would be drawn,
    // and the box is taken from the sheared points (control points included, so it holds the
    // whole curve).
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const auto shear = [slant](short& x, short y) {
        x = ClampToShort(static_cast<float>(x) + slant * static_cast<float>(y));
    };
    const auto extend = [&](short x, short y) {
        minX = std::min(minX, static_cast<int>(x));
        maxX = std::max(maxX, static_cast<int>(x));
        minY = std::min(minY, static_cast<int>(y));
        maxY = std::max(maxY, static_cast<int>(y));
    };
    for (int i = 0; i < count; ++i) {
        stbtt_vertex& v = vertices[i];
        if (slant != 0.0f) {
            shear(v.x, v.y);
            shear(v.cx, v.cy);
            shear(v.cx1, v.cy1);
        }
        extend(v.x, v.y);
        if (v.type == STBTT_vcurve || v.type == STBTT_vcubic)
            extend(v.cx, v.cy);
        if (v.type == STBTT_vcubic)
            extend(v.cx1, v.cy1);
    }
    const int x0 = static_cast<int>(std::floor(static_cast<float>(minX) * scale));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(-maxY) * scale));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(maxX) * scale));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(-minY) * scale));
    if (x1 > x0 && y1 > y0) {
        out.width = x1 - x0;
        out.height = y1 - y0;
        out.left = x0;
        out.top = -y0;
        out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
        stbtt__bitmap bitmap{out.width, out.height, out.width, out.coverage.data()};
        stbtt_Rasterize(&bitmap, flatness, vertices, count, scale, scale, 0.0f, 0.0f, x0, y0, 1,
                        nullptr);
    }
    stbtt_FreeShape(&info, vertices);
    return true;
}

}  // namespace engine::detail
