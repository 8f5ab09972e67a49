#include "engine/ui/detail/GlyphAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/FontFiles.h"
#include "engine/platform/Log.h"
#include "engine/ui/detail/TrueTypeFace.h"

namespace engine {

struct GlyphAtlas::Font {
    const detail::TrueTypeFace* face = nullptr;
    FontFace which = FontFace::Regular;
    // Oblique text leans the upright face's outlines by this much per unit of height.
    float slant = 0.0f;
};

namespace {

constexpr float italicSlant = 0.207f;

// Owns the parsed faces (read once, shared by every size) and every atlas.
struct AtlasRegistry {
    bool budgetReported = false;
    HanForms forms = HanForms::Japanese;
    std::unique_ptr<detail::TrueTypeFace> faces[2];
    // By forms, then regular and bold; read when a character first needs them.
    std::unique_ptr<detail::TrueTypeFace> fallbacks[2][2];
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases;

    const detail::TrueTypeFace* Fallback(FontFace which) {
        auto& face = fallbacks[forms == HanForms::SimplifiedChinese ? 1 : 0]
                              [which == FontFace::Bold ? 1 : 0];
        if (!face) {
            int index = 0;
            FontBytes file;
            if (!FontFiles::FallbackPath(which, forms).empty())
                file = FontFiles::ReadFallback(which, forms, index);
            const bool read = !file.Empty();
            face = std::make_unique<detail::TrueTypeFace>(std::move(file), index);
            if (read && !face->IsLoaded())
                Log::Error("Font " + FontFiles::FallbackPath(which, forms) +
                           " holds no usable font; its characters draw as boxes");
        }
        return face->IsLoaded() ? face.get() : nullptr;
    }

    // The face that draws `code` in the forms in use: the font's own, else the fallback's, else
    // the font's own missing-glyph box, so that a character no font has still shows.
    const detail::TrueTypeFace& FaceFor(const detail::TrueTypeFace& primary, FontFace which,
                                        char32_t code) {
        if (code < 0x80 || primary.HasGlyph(code))
            return primary;
        const detail::TrueTypeFace* fallback = Fallback(which);
        return fallback != nullptr && fallback->HasGlyph(code) ? *fallback : primary;
    }

    const detail::TrueTypeFace& Face(FontFace which) {
        auto& face = faces[which == FontFace::Bold ? 1 : 0];
        if (!face) {
            FontBytes file = FontFiles::Read(which);
            const bool read = !file.Empty();
            face = std::make_unique<detail::TrueTypeFace>(std::move(file));
            // A file that could not be read was reported by the reader.
            if (read && !face->IsLoaded())
                Log::Error(std::string("Font ") + FontFiles::Path(which) +
                           " holds no usable font; its text is not drawn");
        }
        return *face;
    }
};

AtlasRegistry& Registry() {
    static AtlasRegistry registry;
    return registry;
}

constexpr int padding = 1;
constexpr int maxAtlasHeight = 4096;
// Every face and size has its own atlas of up to 8 MB, and size tags come from translated text;
// past this many atlases a new size is drawn with the nearest one already made. Labels that
// shrink to fit take sizes of their own in each language, and there are eleven of them.
constexpr size_t maxAtlases = 96;

int AtlasKey(bool bold, bool italic, int pixelSize) {
    return pixelSize * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
}

// The atlas of the same face whose size is nearest `pixelSize`; any face when none matches.
GlyphAtlas* Nearest(const AtlasRegistry& registry, bool bold, bool italic, int pixelSize) {
    GlyphAtlas* best = nullptr;
    int bestDistance = 0;
    for (const auto& [key, atlas] : registry.atlases) {
        const bool sameFace = (key & 3) == AtlasKey(bold, italic, 0);
        const int distance = std::abs(atlas->PixelSize() - pixelSize) + (sameFace ? 0 : 1 << 16);
        if (best == nullptr || distance < bestDistance) {
            best = atlas.get();
            bestDistance = distance;
        }
    }
    return best;
}

// The size text of that face and size is drawn at: its own, or past the budget that of the
// nearest atlas already made. Measuring takes it too, so that what fits on trial fits drawn.
int DrawnSize(const AtlasRegistry& registry, bool bold, bool italic, int pixelSize) {
    if (registry.atlases.size() < maxAtlases ||
        registry.atlases.count(AtlasKey(bold, italic, pixelSize)) != 0)
        return pixelSize;
    return Nearest(registry, bold, italic, pixelSize)->PixelSize();
}

}  // namespace

GlyphAtlas& GlyphAtlas::For(bool bold, bool italic, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    AtlasRegistry& registry = Registry();
    const int key = AtlasKey(bold, italic, pixelSize);
    auto it = registry.atlases.find(key);
    if (it == registry.atlases.end() && registry.atlases.size() >= maxAtlases) {
        GlyphAtlas* nearest = Nearest(registry, bold, italic, pixelSize);
        if (!registry.budgetReported) {
            registry.budgetReported = true;
            Log::Error("Too many text sizes: size " + std::to_string(pixelSize) +
                       " and later new sizes are drawn at the nearest size already in use");
        }
        return *nearest;
    }
    if (it == registry.atlases.end()) {
        it = registry.atlases
                 .emplace(key, std::unique_ptr<GlyphAtlas>(new GlyphAtlas(bold, italic, pixelSize)))
                 .first;
    }
    return *it->second;
}

void GlyphAtlas::MeasureLine(bool bold, int pixelSize, int& ascent, int& lineSkip) {
    pixelSize = DrawnSize(Registry(), bold, false, std::clamp(pixelSize, 1, 512));
    const detail::TrueTypeFace& face = Registry().Face(bold ? FontFace::Bold : FontFace::Regular);
    if (!face.IsLoaded()) {
        ascent = lineSkip = pixelSize;
        return;
    }
    const detail::FaceMetrics metrics = face.Metrics(pixelSize);
    ascent = metrics.ascent;
    lineSkip = metrics.lineSkip;
}

float GlyphAtlas::MeasureAdvance(bool bold, char32_t code, int pixelSize) {
    AtlasRegistry& registry = Registry();
    pixelSize = DrawnSize(registry, bold, false, std::clamp(pixelSize, 1, 512));
    const FontFace which = bold ? FontFace::Bold : FontFace::Regular;
    const detail::TrueTypeFace& face = registry.FaceFor(registry.Face(which), which, code);
    return static_cast<float>(face.Advance(code, pixelSize));
}

void GlyphAtlas::UseHanForms(HanForms forms) {
    AtlasRegistry& registry = Registry();
    if (registry.forms == forms)
        return;
    registry.forms = forms;
    // The glyphs the fallback drew are drawn again in the new forms when next asked for. Their
    // old pixels stay where they are, for the labels that still show them.
    // A named reference rather than a structured binding: clang 14 (the fuzz build) cannot
    // capture a binding in the lambda below.
    for (auto& entry : registry.atlases) {
        auto& atlas = entry.second;
        if (atlas->font->face == nullptr)
            continue;
        std::erase_if(atlas->others,
                      [&](const auto& glyph) { return !atlas->font->face->HasGlyph(glyph.first); });
    }
}

GlyphAtlas::GlyphAtlas(bool bold, bool italic, int size) : font(std::make_unique<Font>()) {
    pixelSize = size;
    font->which = bold ? FontFace::Bold : FontFace::Regular;
    const detail::TrueTypeFace& face = Registry().Face(font->which);
    if (!face.IsLoaded()) {
        lineSkip = ascent = pixelSize;
        return;
    }
    font->face = &face;
    font->slant = italic ? italicSlant : 0.0f;
    const detail::FaceMetrics metrics = face.Metrics(pixelSize);
    ascent = metrics.ascent;
    descent = metrics.descent;
    lineSkip = metrics.lineSkip;

    // About five glyphs to a row; the image starts one line tall and doubles downwards as glyphs
    // come, since most sizes show only a few characters (the big ones only digits).
    width = std::clamp((pixelSize * 4 + 63) / 64 * 64, 256, 2048);
    height = std::min(maxAtlasHeight, std::max(16, lineSkip + padding));
    coverage.assign(static_cast<size_t>(width) * height, 0);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::PixelRow(int y, uint32_t* row) const {
    const auto first = coverage.begin() + static_cast<std::ptrdiff_t>(y) * width;
    std::transform(first, first + width, row, [](uint8_t alpha) { return 0xFFFFFF00u | alpha; });
}

bool GlyphAtlas::IsLoaded() const {
    return font->face != nullptr;
}

void GlyphAtlas::MakeAscii(char32_t code) {
    ascii[code] = Rasterise(code);
    asciiMade[code] = true;
}

const GlyphInfo& GlyphAtlas::OtherGlyph(char32_t code) {
    auto it = others.find(code);
    if (it == others.end())
        it = others.emplace(code, Rasterise(code)).first;
    return it->second;
}

bool GlyphAtlas::Reserve(int w, int h, int& outX, int& outY) {
    if (w + padding > width)
        return false;
    if (shelfX + w + padding > width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    while (shelfY + h + padding > height) {
        if (height * 2 > maxAtlasHeight)
            return false;
        // Rows keep their place when the image grows downwards; glyph positions stay valid.
        height *= 2;
        coverage.resize(static_cast<size_t>(width) * height, 0);
    }
    outX = shelfX;
    outY = shelfY;
    shelfX += w + padding;
    shelfHeight = std::max(shelfHeight, h + padding);
    return true;
}

GlyphInfo GlyphAtlas::Rasterise(char32_t code) {
    GlyphInfo info;
    detail::GlyphBitmap bitmap;
    if (font->face == nullptr)
        return info;
    const detail::TrueTypeFace& face = Registry().FaceFor(*font->face, font->which, code);
    if (!face.Rasterise(code, pixelSize, font->slant, bitmap))
        return info;
    info.advance = static_cast<float>(bitmap.advance);

    // The outline's box is generous (curve control points, the slant); crop to the inked pixels
    // so that the quad covers only what shows.
    const auto coverageAt = [&bitmap](int x, int y) {
        return bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x];
    };
    int x0 = bitmap.width, x1 = -1, y0 = bitmap.height, y1 = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (coverageAt(x, y) == 0)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    int ax = 0, ay = 0;
    if (x1 >= 0 && Reserve(x1 - x0 + 1, y1 - y0 + 1, ax, ay)) {
        info.x = ax;
        info.y = ay;
        info.width = x1 - x0 + 1;
        info.height = y1 - y0 + 1;
        info.left = bitmap.left + x0;
        info.top = bitmap.top - y0;
        for (int y = 0; y < info.height; ++y) {
            uint8_t* dst = coverage.data() + static_cast<size_t>(ay + y) * width + ax;
            for (int x = 0; x < info.width; ++x) {
                dst[x] = coverageAt(x0 + x, y0 + y);
            }
        }
        ++version;
    } else if (x1 >= 0) {
        Log::Error("Glyph atlas full at size " + std::to_string(pixelSize));
    }
    return info;
}

}  // namespace engine
