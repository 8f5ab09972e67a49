#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace engine {

class GlyphAtlas;
class Sprite;

/// Turns the quads of UI graphics into backend triangles, batching quads that share a texture
/// into one draw call and leaving out quads that lie wholly outside the output. It keeps the
/// glyph atlases it uploaded to its backend and uploads one again when the atlas has grown.
/// Buffers are kept between frames.
class UiPainter {
public:
    /// Starts a pass on `backend`; a different backend than last time drops the uploaded atlases.
    void Begin(RenderBackend& backend);
    /// Sends what is batched; call at the end of a pass.
    void End();

    /// Element space (canvas units, y up) -> backend pixels (y down) for the following quads.
    void SetTransform(const Affine2D& elementToBackend) { transform = elementToBackend; }
    /// Opacity 0..1 multiplied into every following quad (the canvas groups' alpha).
    void SetAlpha(float value) { alpha = value; }
    /// While set, quads take this colour (alpha times their own) instead of theirs: outlines.
    void SetOverrideColor(const Color* color);

    /// A flat quad over `rect` (element space).
    void FillRect(const UiRect& rect, const Color& color);
    /// A sprite stretched over `rect` (element space), tinted by `color`.
    void SpriteRect(const Sprite& sprite, const UiRect& rect, const Color& color);
    /// A glyph quad: corners bottom-left, top-left, top-right, bottom-right in element space;
    /// `uvs` in atlas pixels in the same order.
    void GlyphQuad(GlyphAtlas& atlas, const Vector3* corners, const Vector2* uvs,
                   const Color& color);

    /// Draw calls sent since Begin.
    int DrawCalls() const { return drawCalls; }

private:
    struct Uploaded {
        const GlyphAtlas* atlas = nullptr;
        uint64_t version = 0;
        TextureId texture = 0;
    };
    TextureId TextureOf(GlyphAtlas& atlas);
    TextureId TextureOf(const Sprite& sprite);
    /// A texture of the atlas as it stands now.
    TextureId Upload(const GlyphAtlas& atlas);
    void Quad(TextureId texture, const Vector2* points, const Vector2* uvs, const Color& color);
    /// True when the quad's four corners (backend pixels) lie wholly outside the output.
    bool OffOutput(const Vector2* points) const;
    void Flush();

    RenderBackend* backend = nullptr;
    Affine2D transform{};
    float alpha = 1.0f;
    bool overriding = false;
    Color overrideColor{};
    TextureId batchTexture = 0;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    std::vector<Uploaded> uploaded;
    std::vector<std::pair<uint64_t, TextureId>> sprites;
    int drawCalls = 0;
    float outputWidth = 0.0f;
    float outputHeight = 0.0f;
};

}  // namespace engine
