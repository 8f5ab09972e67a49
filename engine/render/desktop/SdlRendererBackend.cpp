#include "engine/render/desktop/SdlRendererBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlLibrary.h"
#include "engine/render/desktop/TextureVariants.h"
#include "engine/render/desktop/MappedPicture.h"
#include "engine/render/desktop/PixelBlend.h"

namespace engine {

namespace {
// Rectangles are recognised, and drawn straight when barely turned, to within a pixel: no closer
// than the rasteriser itself places their edges.
constexpr float pixelTolerance = 1.0f;
// A picture with fewer than one texel in this many inside its runs counts as mostly clear.
constexpr int64_t sparseShare = 4;
// A prepared copy of more texels than this (a quarter of a megabyte) is worth sparing when most
// of it would be clear.
constexpr float largeCopyTexels = 65536.0f;

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// ARGB8888, as the software surface holds it.
uint32_t Packed(const SDL_Color& c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
           static_cast<uint32_t>(c.g) << 8 | c.b;
}

// Lays a picture on the screen where `fit` puts it: the point `across` parts along its width
// from `left` and `down` parts along its height from `top`, in the picture's own units, shows
// at each pixel centre of the turned rectangle.
MappedPicture::Mapping MapOnto(const QuadFit& fit, float left, float across, float top,
                               float down) {
    const float radians = fit.degrees * Mathf::deg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const float perWidth = across / fit.width;
    const float perHeight = down / fit.height;
    // From the centre of pixel (0, 0) to the rectangle's centre, along its own two sides.
    const float dx = 0.5f - fit.centreX;
    const float dy = 0.5f - fit.centreY;
    const float alongWidth = dx * cs + dy * sn;
    const float alongHeight = -dx * sn + dy * cs;
    MappedPicture::Mapping map;
    map.u0 = left + 0.5f * across + perWidth * alongWidth;
    map.v0 = top + 0.5f * down + perHeight * alongHeight;
    map.uPerX = perWidth * cs;
    map.uPerY = perWidth * sn;
    map.vPerX = -perHeight * sn;
    map.vPerY = perHeight * cs;
    return map;
}
}  // namespace

void SdlFree::operator()(SDL_Renderer* renderer) const {
    SdlLibrary::Opened().DestroyRenderer(renderer);
}
void SdlFree::operator()(SDL_Surface* surface) const {
    SdlLibrary::Opened().FreeSurface(surface);
}
void SdlFree::operator()(SDL_Texture* texture) const {
    SdlLibrary::Opened().DestroyTexture(texture);
}
void SdlFree::operator()(SDL_Window* window) const {
    SdlLibrary::Opened().DestroyWindow(window);
}

SdlRendererBackend::SdlRendererBackend() = default;

SdlRendererBackend::~SdlRendererBackend() {
    ReleaseRenderer();
}

void SdlRendererBackend::Adopt(SDL_Renderer* created, SDL_Surface* drawnOn) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    renderer.reset(created);
    SDL_RendererInfo info{};
    software =
        sdl.GetRendererInfo(created, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software)
        variants = std::make_unique<TextureVariants>();
    if (software && drawnOn != nullptr && drawnOn->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        !SDL_MUSTLOCK(drawnOn)) {
        surface = drawnOn;
    }
    // Straight alpha: out = src * a + dst * (1 - a).
    sdl.SetRenderDrawBlendMode(created, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::ReleaseRenderer() {
    surface = nullptr;
    variants.reset();
    textures.clear();
    renderer.reset();
}

TextureId SdlRendererBackend::CreateTexture(int width, int height, const uint32_t* rgba) {
    return CreateTextureFromRows(width, height, [rgba, width](int y, uint32_t* row) {
        std::copy_n(rgba + static_cast<std::ptrdiff_t>(y) * width, width, row);
    });
}

TextureId SdlRendererBackend::CreateTextureFromRows(int width, int height, const PixelRows& rows) {
    if (!renderer || width <= 0 || height <= 0)
        return 0;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Sprites keep packed 0xRRGGBBAA words (RGBA8888); textures are ARGB8888, the format SDL's
    // software blitters copy fastest and the one GPU renderers take as it is.
    // The software renderer's variants read the texels back, which a streaming texture allows.
    SDL_Texture* texture = sdl.CreateTexture(
        renderer.get(), SDL_PIXELFORMAT_ARGB8888,
        software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error(std::string("Render: cannot create a texture: ") + sdl.GetError());
        return 0;
    }
    const auto toArgb = [](uint32_t p) { return (p >> 8) | (p << 24); };
    const auto writeRow = [&](int y, uint32_t* row) {
        rows(y, row);
        std::transform(row, row + width, row, toArgb);
    };
    sdl.SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sdl.SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.push_back(
        {std::unique_ptr<SDL_Texture, SdlFree>(texture), width, height, {}, {}, false});
    void* texels = nullptr;
    int pitch = 0;
    if (software && sdl.LockTexture(texture, nullptr, &texels, &pitch) == 0) {
        // Written straight into the texture: no second copy of a large picture, even for a
        // moment.
        for (int y = 0; y < height; ++y) {
            writeRow(y, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(texels) +
                                                    static_cast<std::ptrdiff_t>(y) * pitch));
        }
        if (surface != nullptr) {
            const PixelBlend::Texels read{static_cast<const uint32_t*>(texels), width, height,
                                          pitch};
            Texture& made = textures.back();
            made.runs = PixelBlend::Runs::Find(read);
            made.repeats = MappedPicture::Repeats::Find(read);
            made.mostlyClear = made.runs.Covered() * sparseShare <
                               static_cast<int64_t>(width) * static_cast<int64_t>(height);
        }
        sdl.UnlockTexture(texture);
    } else {
        // A GPU texture takes its texels a band of rows at a time, so a large picture is never
        // copied whole.
        constexpr int bandRows = 64;
        std::vector<uint32_t> band(static_cast<size_t>(width) *
                                   static_cast<size_t>(std::min(height, bandRows)));
        for (int top = 0; top < height; top += bandRows) {
            const int bandHeight = std::min(bandRows, height - top);
            for (int y = 0; y < bandHeight; ++y)
                writeRow(top + y, band.data() + static_cast<std::ptrdiff_t>(y) * width);
            const SDL_Rect area{0, top, width, bandHeight};
            sdl.UpdateTexture(texture, &area, band.data(), width * 4);
        }
    }
    return static_cast<TextureId>(textures.size());
}

void SdlRendererBackend::DestroyTexture(TextureId texture) {
    // The slot stays so that later ids keep their place; drawing with it then draws untextured.
    if (texture > 0 && texture <= textures.size())
        textures[texture - 1] = Texture{};
}

void SdlRendererBackend::Clear(const Color& color) {
    if (!renderer)
        return;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    const SDL_Color c = ToSdl(color);
    if (surface != nullptr) {
        // SDL's clear of a software surface goes pixel by pixel; a row fill runs at memory speed.
        const PixelBlend::Image image = SurfaceImage();
        const uint32_t packed = Packed(c);
        for (int y = 0; y < image.height; ++y)
            std::fill_n(image.Row(y), image.width, packed);
        return;
    }
    sdl.SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
    sdl.RenderClear(renderer.get());
}

PixelBlend::Image SdlRendererBackend::SurfaceImage() {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // What SDL still holds back must land first, so that the order of what overlaps holds.
    sdl.RenderFlush(renderer.get());
    return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
}

void SdlRendererBackend::DrawGeometry(TextureId texture, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
    if (!renderer || vertexCount <= 0 || indexCount <= 0)
        return;
    const Texture* drawn = nullptr;
    if (texture != 0 && texture <= textures.size() && textures[texture - 1].native)
        drawn = &textures[texture - 1];
    SDL_Texture* native = drawn != nullptr ? drawn->native.get() : nullptr;
    scratch.clear();
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    // Triangles between rectangles are drawn as they come, so the order of what overlaps holds.
    int run = 0;
    int t = 0;
    while (t + 2 < indexCount) {
        if (t + 5 < indexCount) {
            const std::optional<QuadFit> fit =
                QuadFit::Match(vertices, indices + t, pixelTolerance, width, height);
            if (fit) {
                if (t > run)
                    DrawTriangles(native, vertices, vertexCount, indices + run, t - run);
                if (DrawRect(drawn, *fit)) {
                    t += 6;
                    run = t;
                    continue;
                }
                run = t;
            }
        }
        t += 3;
    }
    if (t > run)
        DrawTriangles(native, vertices, vertexCount, indices + run, t - run);
}

bool SdlRendererBackend::DrawRect(const Texture* texture, const QuadFit& fit) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    SDL_Renderer* target = renderer.get();
    const SDL_Color c = ToSdl(fit.color);
    if (c.a == 0)
        return true;
    SDL_FRect dst{fit.centreX - fit.width * 0.5f, fit.centreY - fit.height * 0.5f, fit.width,
                  fit.height};
    // SDL's software renderer cuts rectangles to whole pixels by dropping fractions.
    if (software) {
        // The first column and row whose centres lie inside, as the triangle rasteriser fills
        // them, and the size rounded on its own, so that a rectangle moving by fractions of a
        // pixel keeps its size (and its prepared variant).
        dst = {std::ceil(dst.x - 0.5f), std::ceil(dst.y - 0.5f), std::round(dst.w),
               std::round(dst.h)};
        if (dst.w <= 0.0f || dst.h <= 0.0f)
            return true;
    }
    if (texture == nullptr) {
        if (surface != nullptr) {
            // SDL's blended fill works pixel by pixel, as its blended copies do, and a turned
            // rectangle would go to its triangle rasteriser.
            const PixelBlend::Image image = SurfaceImage();
            if (fit.Turned()) {
                MappedPicture::Fill(Packed(c), fit.width, fit.height,
                                    MapOnto(fit, 0.0f, fit.width, 0.0f, fit.height), image);
            } else {
                PixelBlend::Fill(Packed(c), static_cast<int>(dst.w), static_cast<int>(dst.h), image,
                                 static_cast<int>(dst.x), static_cast<int>(dst.y));
            }
            return true;
        }
        if (fit.Turned())
            return false;
        sdl.SetRenderDrawColor(target, c.r, c.g, c.b, c.a);
        // An opaque fill blends to its own colour; unblended, SDL fills whole rows at once.
        if (c.a == 255)
            sdl.SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        sdl.RenderFillRectF(target, &dst);
        if (c.a == 255)
            sdl.SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
        return true;
    }
    // Copies take whole texels: a quad showing part of one is left to the triangles.
    const auto texel = [](float uv, int size, int& out) {
        const float at = uv * static_cast<float>(size);
        out = static_cast<int>(std::lround(at));
        return std::fabs(at - static_cast<float>(out)) <= 0.01f;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!texel(std::min(fit.uLeft, fit.uRight), texture->width, x0) ||
        !texel(std::max(fit.uLeft, fit.uRight), texture->width, x1) ||
        !texel(std::min(fit.vTop, fit.vBottom), texture->height, y0) ||
        !texel(std::max(fit.vTop, fit.vBottom), texture->height, y1) || x1 <= x0 || y1 <= y0) {
        return false;
    }
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // A turned picture is sampled straight from its texels through the turn: SDL would make a
    // turned copy of it at its full drawn size every time it is drawn. A magnified one is too:
    // that costs more a frame than blending a copy prepared at its drawn size, but preparing one
    // stalled the frame for each new size (tens of milliseconds for one across the screen) and
    // held megabytes for as long as the size lasted.
    const bool magnified =
        static_cast<double>(fit.width) * fit.height > 2.0 * static_cast<double>(src.w) * src.h;
    if (surface != nullptr && (fit.Turned() || magnified) &&
        BlendMappedIntoSurface(
            *texture, src,
            MapOnto(fit, fit.uLeft * static_cast<float>(texture->width) - static_cast<float>(x0),
                    (fit.uRight - fit.uLeft) * static_cast<float>(texture->width),
                    fit.vTop * static_cast<float>(texture->height) - static_cast<float>(y0),
                    (fit.vBottom - fit.vTop) * static_cast<float>(texture->height)),
            {c.r, c.g, c.b, c.a})) {
        return true;
    }
    SDL_Texture* drawn = texture->native.get();
    SDL_Color modulation = c;
    int flip = (fit.uLeft > fit.uRight ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
               (fit.vTop > fit.vBottom ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 &&
                       flip == SDL_FLIP_NONE && dst.w == static_cast<float>(src.w) &&
                       dst.h == static_cast<float>(src.h);
    if (variants && !plain) {
        const TextureVariants::Look look{
            c.r, c.g, c.b, c.a, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0};
        const auto id = static_cast<uint32_t>(texture - textures.data());
        // A straight copy can be blended scaled right away, which beats preparing a copy for a
        // picture whose size or tint changes every frame; SDL's turned copy needs its copy now.
        const bool direct = surface != nullptr && !fit.Turned();
        // A prepared copy is as large as the drawn picture. For a large one that is mostly
        // clear (the field's outline) blending it scaled visits only its runs, no more work than
        // blending the copy, which would hold megabytes of clear pixels. Small ones (glyphs) stay
        // prepared: they are many, and a copy of each costs little.
        const bool spared = direct && texture->mostlyClear && dst.w * dst.h > largeCopyTexels;
        SDL_Texture* variant = spared
                                   ? nullptr
                                   : variants->Get(target, drawn, id, src, static_cast<int>(dst.w),
                                                   static_cast<int>(dst.h), look, !direct);
        if (variant == nullptr && direct && BlendScaledIntoSurface(*texture, src, dst, look))
            return true;
        if (variant != nullptr) {
            drawn = variant;
            src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
            modulation = {255, 255, 255, 255};
            flip = SDL_FLIP_NONE;
        }
    }
    const bool white =
        modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
    if (surface != nullptr && white && !fit.Turned() && flip == SDL_FLIP_NONE &&
        dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h) &&
        BlendIntoSurface(drawn, src, dst)) {
        return true;
    }
    sdl.SetTextureColorMod(drawn, modulation.r, modulation.g, modulation.b);
    sdl.SetTextureAlphaMod(drawn, modulation.a);
    const int result = fit.Turned() || flip != SDL_FLIP_NONE
                           ? sdl.RenderCopyExF(target, drawn, &src, &dst, fit.degrees, nullptr,
                                               static_cast<SDL_RendererFlip>(flip))
                           : sdl.RenderCopyF(target, drawn, &src, &dst);
    if (result != 0)
        Log::Error(std::string("Render: rectangle not drawn: ") + sdl.GetError());
    return true;
}

bool SdlRendererBackend::BlendIntoSurface(SDL_Texture* texture, const SDL_Rect& src,
                                          const SDL_FRect& dst) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    void* texels = nullptr;
    int pitch = 0;
    if (sdl.LockTexture(texture, &src, &texels, &pitch) != 0)
        return false;
    const PixelBlend::Image image = SurfaceImage();
    PixelBlend::Over(static_cast<const uint32_t*>(texels), pitch, src.w, src.h, image,
                     static_cast<int>(dst.x), static_cast<int>(dst.y));
    sdl.UnlockTexture(texture);
    return true;
}

bool SdlRendererBackend::BlendScaledIntoSurface(const Texture& texture, const SDL_Rect& src,
                                                const SDL_FRect& dst,
                                                const PixelBlend::Look& look) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    void* texels = nullptr;
    int pitch = 0;
    if (sdl.LockTexture(texture.native.get(), nullptr, &texels, &pitch) != 0)
        return false;
    const PixelBlend::Image image = SurfaceImage();
    const bool haveRuns = static_cast<int>(texture.runs.rowStart.size()) == texture.height + 1;
    PixelBlend::ScaledOver(
        {static_cast<const uint32_t*>(texels), texture.width, texture.height, pitch},
        haveRuns ? &texture.runs : nullptr, src.x, src.y, src.w, src.h, static_cast<int>(dst.w),
        static_cast<int>(dst.h), look, image, static_cast<int>(dst.x), static_cast<int>(dst.y));
    sdl.UnlockTexture(texture.native.get());
    return true;
}

bool SdlRendererBackend::BlendMappedIntoSurface(const Texture& texture, const SDL_Rect& src,
                                                const MappedPicture::Mapping& map,
                                                const PixelBlend::Look& look) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    void* texels = nullptr;
    int pitch = 0;
    if (sdl.LockTexture(texture.native.get(), nullptr, &texels, &pitch) != 0)
        return false;
    MappedPicture::Over(
        {static_cast<const uint32_t*>(texels), texture.width, texture.height, pitch},
        &texture.repeats, src.x, src.y, src.w, src.h, map, look, SurfaceImage());
    sdl.UnlockTexture(texture.native.get());
    return true;
}

void SdlRendererBackend::DrawTriangles(SDL_Texture* texture, const RenderVertex* vertices,
                                       int vertexCount, const int* indices, int indexCount) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    const SDL_Vertex* drawn = nullptr;
    int drawnCount = 0;
    if (TriangleClipper::AllInside(vertices, indices, indexCount, width, height)) {
        // Converted once per call: the runs between rectangles share the caller's vertices.
        if (scratch.empty()) {
            scratch.resize(static_cast<size_t>(vertexCount));
            for (int i = 0; i < vertexCount; ++i) {
                const RenderVertex& v = vertices[i];
                scratch[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {v.u, v.v}};
            }
        }
        drawn = scratch.data();
        drawnCount = vertexCount;
    } else {
        clipper.Clip(vertices, indices, indexCount, width, height);
        if (clipper.Indices().empty())
            return;
        const std::vector<RenderVertex>& cut = clipper.Vertices();
        clipped.resize(cut.size());
        for (size_t i = 0; i < cut.size(); ++i)
            clipped[i] =
                SDL_Vertex{{cut[i].x, cut[i].y}, ToSdl(cut[i].color), {cut[i].u, cut[i].v}};
        drawn = clipped.data();
        drawnCount = static_cast<int>(clipped.size());
        indices = clipper.Indices().data();
        indexCount = static_cast<int>(clipper.Indices().size());
    }
    if (sdl.RenderGeometry(renderer.get(), texture, drawn, drawnCount, indices, indexCount) != 0)
        Log::Error(std::string("Render: geometry not drawn: ") + sdl.GetError());
}

void SdlRendererBackend::Present() {
    if (!renderer)
        return;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    if (variants)
        variants->EndFrame();
    sdl.RenderPresent(renderer.get());
}

}  // namespace engine
