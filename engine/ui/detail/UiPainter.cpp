/*
 * Turns rectangles, sprites and glyph quads from element space into backend pixels and gathers
 * them in one vertex and one index buffer. The three drawing methods transform their corners, find
 * a texture and hand over to Quad, which applies colour and opacity, drops what cannot be seen and
 * flushes when the texture changes, so quads go out in call order. Begin has to come first,
 * because it sets the backend and the output size used for culling; End sends the last batch.
 * Uploaded textures are cached across passes.
 */
#include "engine/ui/detail/UiPainter.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/detail/GlyphAtlas.h"

namespace engine {

void UiPainter::Begin(RenderBackend& target) {
    // Texture ids belong to the backend that made them, so both caches are emptied on a change and
    // each texture is uploaded again at its first use.
    if (backend != &target) {
        uploaded.clear();
        sprites.clear();
    }
    backend = &target;
    transform = {};
    alpha = 1.0f;
    overriding = false;
    batchTexture = 0;
    vertices.clear();
    indices.clear();
    drawCalls = 0;
    outputWidth = static_cast<float>(target.Width());
    outputHeight = static_cast<float>(target.Height());
}

void UiPainter::End() {
    Flush();
}

// The colour is copied, so the pointer need only be valid during the call; null switches the
// override off.
void UiPainter::SetOverrideColor(const Color* color) {
    overriding = color != nullptr;
    if (color != nullptr)
        overrideColor = *color;
}

void UiPainter::FillRect(const UiRect& rect, const Color& color) {
    const Vector2 points[4] = {transform.Apply({rect.x, rect.y}),
                               transform.Apply({rect.x, rect.y + rect.height}),
                               transform.Apply({rect.x + rect.width, rect.y + rect.height}),
                               transform.Apply({rect.x + rect.width, rect.y})};
    // Texture 0 ignores the picture coordinates, so consecutive fills share one batch.
    const Vector2 uvs[4] = {};
    Quad(0, points, uvs, color);
}

void UiPainter::SpriteRect(const Sprite& sprite, const UiRect& rect, const Color& color) {
    const Vector2 points[4] = {transform.Apply({rect.x, rect.y}),
                               transform.Apply({rect.x, rect.y + rect.height}),
                               transform.Apply({rect.x + rect.width, rect.y + rect.height}),
                               transform.Apply({rect.x + rect.width, rect.y})};
    // v grows downwards while element y grows upwards, so the bottom corners take 1 and the top
    // corners 0.
    const Vector2 uvs[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    Quad(TextureOf(sprite), points, uvs, color);
}

void UiPainter::GlyphQuad(GlyphAtlas& atlas, const Vector3* corners, const Vector2* uvs,
                          const Color& color) {
    // This may flush and replace the atlas texture, so it has to run before the new quad joins the
    // batch.
    const TextureId texture = TextureOf(atlas);
    // Turns atlas pixels into 0..1: pixel 64 of a 256 wide atlas becomes 0.25. An atlas without
    // pixels gives 0 instead of a division by zero.
    const float invW = atlas.Width() > 0 ? 1.0f / static_cast<float>(atlas.Width()) : 0.0f;
    const float invH = atlas.Height() > 0 ? 1.0f / static_cast<float>(atlas.Height()) : 0.0f;
    Vector2 points[4];
    Vector2 normalized[4];
    for (int i = 0; i < 4; ++i) {
        points[i] = transform.Apply(corners[i].xy());
        normalized[i] = {uvs[i].x * invW, uvs[i].y * invH};
    }
    Quad(texture, points, normalized, color);
}

void UiPainter::Quad(TextureId texture, const Vector2* points, const Vector2* uvs,
                     const Color& color) {
    if (backend == nullptr)
        return;
    // The override replaces the hue but keeps fades: override alpha 0.5, own alpha 0.5 and group
    // alpha 0.5 give 0.125.
    Color drawn = overriding ? Color{overrideColor.r, overrideColor.g, overrideColor.b,
                                     overrideColor.a * color.a}
                             : color;
    drawn.a *= alpha;
    // Leaving before the texture comparison keeps an unseen quad from splitting the batch.
    if (drawn.a <= 0.0f || OffOutput(points))
        return;
    if (texture != batchTexture && !indices.empty())
        Flush();
    batchTexture = texture;
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({points[i].x, points[i].y, drawn, uvs[i].x, uvs[i].y});
    }
    // Two triangles share the diagonal from corner 0 to corner 2; the second quad of a batch
    // starts at 4 and adds 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

bool UiPainter::OffOutput(const Vector2* points) const {
    // Wholly beyond one edge; a quad that only straddles a corner is drawn and clipped.
    const auto all = [points](auto outside) {
        return outside(points[0]) && outside(points[1]) && outside(points[2]) && outside(points[3]);
    };
    return all([](Vector2 p) { return p.x < 0.0f; }) ||
           all([this](Vector2 p) { return p.x > outputWidth; }) ||
           all([](Vector2 p) { return p.y < 0.0f; }) ||
           all([this](Vector2 p) { return p.y > outputHeight; });
}

void UiPainter::Flush() {
    if (backend != nullptr && !indices.empty()) {
        backend->DrawGeometry(batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                              indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
}

TextureId UiPainter::Upload(const GlyphAtlas& atlas) {
    return backend->CreateTextureFromRows(
        atlas.Width(), atlas.Height(), [&atlas](int y, uint32_t* row) { atlas.PixelRow(y, row); });
}

TextureId UiPainter::TextureOf(GlyphAtlas& atlas) {
    for (Uploaded& entry : uploaded) {
        if (entry.atlas != &atlas)
            continue;
        // The atlas grew: quads batched so far go out on the old texture before it is freed.
        if (entry.version != atlas.Version()) {
            // With another texture open, no pending quad uses the old one, since Quad flushes at
            // each change.
            if (batchTexture == entry.texture)
                Flush();
            backend->DestroyTexture(entry.texture);
            entry.texture = Upload(atlas);
            entry.version = atlas.Version();
        }
        return entry.texture;
    }
    // Nothing is cached here, so an atlas that gains pixels later is still uploaded then.
    if (backend == nullptr || atlas.Width() == 0)
        return 0;
    const TextureId texture = Upload(atlas);
    uploaded.push_back({&atlas, atlas.Version(), texture});
    return texture;
}

TextureId UiPainter::TextureOf(const Sprite& sprite) {
    // Entries carry no version, unlike those of atlases: the first upload for an id serves until
    // the backend changes.
    for (const auto& [id, texture] : sprites) {
        if (id == sprite.Id())
            return texture;
    }
    if (backend == nullptr)
        return 0;
    const TextureId texture = TextureCache::Upload(*backend, sprite);
    sprites.emplace_back(sprite.Id(), texture);
    return texture;
}

}  // namespace engine
