#include "engine/ui/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/platform/Log.h"

namespace engine {

struct GlyphAtlas::Font {
    TTF_Font* handle = nullptr;
    ~Font() {
        if (handle != nullptr)
            TTF_CloseFont(handle);
    }
};

namespace {

// Owns SDL_ttf's lifetime and every atlas; fonts must close before TTF_Quit.
struct AtlasRegistry {
    bool ready = false;
    bool budgetReported = false;
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases;
    AtlasRegistry() {
        ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready)
            Log::Error(std::string("Font system unavailable: ") + TTF_GetError());
    }
    ~AtlasRegistry() {
        atlases.clear();
        if (ready)
            TTF_Quit();
    }
};

AtlasRegistry& Registry() {
    static AtlasRegistry registry;
    return registry;
}

constexpr int Padding = 1;
constexpr int MaxAtlasHeight = 4096;
// Every face and size has its own atlas of up to 8 MB, and size tags come from translated text;
// past this many atlases a new size is drawn with the nearest one already made.
constexpr size_t MaxAtlases = 48;

int AtlasKey(bool bold, bool italic, int pixelSize) {
    return pixelSize * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
}

// The atlas of the same face whose size is nearest `pixelSize`; any face when none matches.
GlyphAtlas* Nearest(const AtlasRegistry& registry, bool bold, bool italic, int pixelSize) {
    GlyphAtlas* best = nullptr;
    int bestDistance = 0;
    for (const auto& [key, atlas] : registry.atlases) {
        const bool sameFace = (key & 3) == (AtlasKey(bold, italic, 0) & 3);
        const int distance = std::abs(atlas->PixelSize() - pixelSize) + (sameFace ? 0 : 1 << 16);
        if (best == nullptr || distance < bestDistance) {
            best = atlas.get();
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

GlyphAtlas& GlyphAtlas::For(bool bold, bool italic, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    AtlasRegistry& registry = Registry();
    const int key = AtlasKey(bold, italic, pixelSize);
    auto it = registry.atlases.find(key);
    if (it == registry.atlases.end() && registry.atlases.size() >= MaxAtlases) {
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

GlyphAtlas::GlyphAtlas(bool bold, bool italic, int size) : font(std::make_unique<Font>()) {
    pixelSize = size;
    const char* path = bold ? TILTSTREAK_FONT_BOLD : TILTSTREAK_FONT;
    if (Registry().ready)
        font->handle = TTF_OpenFont(path, pixelSize);
    if (font->handle == nullptr) {
        Log::Error(std::string("Cannot open font ") + path + ": " + TTF_GetError());
        lineSkip = ascent = pixelSize;
        return;
    }
    TTF_SetFontStyle(font->handle, italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    ascent = TTF_FontAscent(font->handle);
    descent = -TTF_FontDescent(font->handle);
    lineSkip = TTF_FontLineSkip(font->handle);

    // About five glyphs to a row; the image starts one line tall and doubles downwards as glyphs
    // come, since most sizes show only a few characters (the big ones only digits).
    width = std::clamp((pixelSize * 4 + 63) / 64 * 64, 256, 2048);
    height = std::min(MaxAtlasHeight, std::max(16, lineSkip + Padding));
    coverage.assign(static_cast<size_t>(width) * height, 0);
}

GlyphAtlas::~GlyphAtlas() = default;

std::vector<uint32_t> GlyphAtlas::Pixels() const {
    std::vector<uint32_t> rgba(coverage.size());
    std::transform(coverage.begin(), coverage.end(), rgba.begin(),
                   [](uint8_t alpha) { return 0xFFFFFF00u | alpha; });
    return rgba;
}

bool GlyphAtlas::IsLoaded() const {
    return font->handle != nullptr;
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
    if (w + Padding > width)
        return false;
    if (shelfX + w + Padding > width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    while (shelfY + h + Padding > height) {
        if (height * 2 > MaxAtlasHeight)
            return false;
        // Rows keep their place when the image grows downwards; glyph positions stay valid.
        height *= 2;
        coverage.resize(static_cast<size_t>(width) * height, 0);
    }
    outX = shelfX;
    outY = shelfY;
    shelfX += w + Padding;
    shelfHeight = std::max(shelfHeight, h + Padding);
    return true;
}

GlyphInfo GlyphAtlas::Rasterise(char32_t code) {
    GlyphInfo info;
    if (font->handle == nullptr)
        return info;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font->handle, code, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return info;
    }
    info.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font->handle, code, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return info;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr)
        return info;

    // SDL_ttf places the pen at column max(0, -minX) and the baseline at row `ascent`; crop to
    // the inked pixels so that slanted glyphs keep their true extent.
    const auto alphaAt = [surface](int x, int y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        return row[x] >> 24;
    };
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0)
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
        info.left = x0 - std::max(0, -minX);
        info.top = ascent - y0;
        for (int y = 0; y < info.height; ++y) {
            uint8_t* dst = coverage.data() + static_cast<size_t>(ay + y) * width + ax;
            for (int x = 0; x < info.width; ++x) {
                dst[x] = static_cast<uint8_t>(alphaAt(x0 + x, y0 + y));
            }
        }
        ++version;
    } else if (x1 >= 0) {
        Log::Error("Glyph atlas full at size " + std::to_string(pixelSize));
    }
    SDL_FreeSurface(surface);
    return info;
}

}  // namespace engine
