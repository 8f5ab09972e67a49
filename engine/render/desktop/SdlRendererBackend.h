#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/desktop/MappedPicture.h"
#include "engine/render/desktop/PixelBlend.h"
#include "engine/render/desktop/QuadFit.h"
#include "engine/render/desktop/TriangleClipper.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class TextureVariants;

/// Frees an SDL object of any of the kinds the backends hold.
struct SdlFree {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// The drawing shared by the backends built on an SDL renderer (the window and the software
/// surface): textures, clearing and geometry with straight-alpha blending. Quads that draw a
/// rectangle with one colour go through the renderer's rectangle copies and fills, which SDL's
/// software renderer draws with its blitters instead of rasterising triangles. RenderBackend is a
/// virtual base because the window is a Display too, which is a RenderBackend of its own.
class SdlRendererBackend : public virtual RenderBackend {
public:
    ~SdlRendererBackend() override;

    TextureId CreateTexture(int width, int height, const uint32_t* rgba) override;
    TextureId CreateTextureFromRows(int width, int height, const PixelRows& rows) override;
    /// The software renderer's textures are pictures in memory.
    bool KeepsTexturePixels() const override { return software; }
    void DestroyTexture(TextureId texture) override;
    void Clear(const Color& color) override;
    /// Texture coordinates are 0..1 across the texture.
    void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override;
    void Present() override;

protected:
    SdlRendererBackend();
    /// `drawnOn`: the surface of a software renderer, whose straight copies are then blended
    /// into it directly; null for a window.
    void Adopt(SDL_Renderer* created, SDL_Surface* drawnOn = nullptr);
    SDL_Renderer* Native() const { return renderer.get(); }
    /// Frees the textures and the renderer; subclasses call it before freeing what it draws on.
    void ReleaseRenderer();

private:
    struct Texture {
        std::unique_ptr<SDL_Texture, SdlFree> native;
        int width = 0;
        int height = 0;
        // On a software surface: where the texels are not clear, and where they repeat.
        PixelBlend::Runs runs;
        MappedPicture::Repeats repeats;
        // Fewer than one texel in a few inside its runs (the field's outline).
        bool mostlyClear = false;
    };

    /// Draws the fitted rectangle with a copy or a fill; false when it needs triangles.
    bool DrawRect(const Texture* texture, const QuadFit& fit);
    /// Blends the texels `src` of `texture` unscaled into the software surface at `dst`; false
    /// when they cannot be read.
    bool BlendIntoSurface(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    /// Blends the texels `src` of `texture` scaled to `dst` with `look` into the software surface;
    /// false when they cannot be read.
    bool BlendScaledIntoSurface(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                                const PixelBlend::Look& look);
    /// Blends the texels `src` of `texture` laid by `map` with `look` (its tint) into the
    /// software surface; false when they cannot be read.
    bool BlendMappedIntoSurface(const Texture& texture, const SDL_Rect& src,
                                const MappedPicture::Mapping& map, const PixelBlend::Look& look);
    /// The software surface as an image to blend into, once SDL has drawn what it holds back.
    PixelBlend::Image SurfaceImage();
    /// Rasterises the triangles, clipped to the output first when they reach outside it.
    void DrawTriangles(SDL_Texture* texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount);

    std::unique_ptr<SDL_Renderer, SdlFree> renderer;
    std::vector<Texture> textures;
    std::vector<SDL_Vertex> scratch;
    std::vector<SDL_Vertex> clipped;
    std::unique_ptr<TextureVariants> variants;
    // Null unless a software renderer draws on an ARGB8888 surface.
    SDL_Surface* surface = nullptr;
    TriangleClipper clipper;
    // SDL's software renderer draws rectangles at whole pixels, cutting fractions off.
    bool software = false;
};

}  // namespace engine
