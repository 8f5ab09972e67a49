#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace engine {

/// One vertex of drawn geometry, in backend pixels (origin top-left, y down).
struct RenderVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color color{};
    float u = 0.0f;
    float v = 0.0f;
};

/// Texture handle of a backend; 0 means untextured (flat colour).
using TextureId = uint32_t;

/// Writes row `y` (from the top) of a picture into `row`: its width in straight RGBA pixels packed
/// 0xRRGGBBAA.
using PixelRows = std::function<void(int y, uint32_t* row)>;

/// Where drawn triangles go: an SDL window, SDL's software renderer writing PNGs, or nothing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Output size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Uploads straight (not premultiplied) RGBA pixels, row by row from the top; `rgba` may be
    /// null for a backend that does not need pixels.
    virtual TextureId CreateTexture(int width, int height, const uint32_t* rgba) = 0;
    /// The same for a picture kept in another form (a glyph atlas keeps coverage only), handed
    /// over a row at a time so that a backend can write it straight into its texture instead of
    /// taking a whole RGBA copy first. `rows` is not called by a backend that needs no pixels.
    virtual TextureId CreateTextureFromRows(int width, int height, const PixelRows& rows);
    /// False for a backend that shows nothing and so never reads a texture's pixels: pictures
    /// drawn only for it would be drawn for nothing.
    virtual bool NeedsPixels() const { return true; }
    /// True for a backend that holds a copy of every texture's pixels for as long as the texture
    /// lives, so that a picture need not keep its own once uploaded. False where textures may be
    /// lost and must be uploaded again (a GPU window's, with its device).
    virtual bool KeepsTexturePixels() const { return false; }
    /// Frees a texture that nothing will draw again (its id is not reused); backends that keep
    /// no pixels ignore it.
    virtual void DestroyTexture(TextureId) {}
    virtual void Clear(const Color& color) = 0;
    /// Triangles given by `indices` into `vertices`, textured when `texture` is not 0.
    virtual void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    virtual void Present() = 0;
    /// Writes what was drawn last as a PNG; false when the backend cannot.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace engine
