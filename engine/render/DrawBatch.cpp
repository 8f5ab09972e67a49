/*
 * Gathers sprites and triangles as vertices already in screen pixels and sends them to the backend
 * in batches. Quad and Triangles go through Switch, which flushes pending geometry when the
 * texture changes, so draw order holds and a run on one texture shares a draw call. Begin starts a
 * new view with fresh counters, and the destructor sends what is left, so the backend must outlive
 * the batch.
 */
#include "engine/render/DrawBatch.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Takes the cosine and sine ready-made so a batch computes them once per view. Pixel y grows
// downward, so y is flipped: with half extents 10 x 5 on 800 x 400 pixels and no turn, a point 5
// right and 2.5 up of the centre maps to (600, 100).
Vector2 Map(const ViewTransform& view, float cosTurn, float sinTurn, Vector2 world) {
    const Vector2 d = world - view.centre;
    // A view turned by +a shows the world turned by -a.
    const float x = d.x * cosTurn + d.y * sinTurn;
    const float y = -d.x * sinTurn + d.y * cosTurn;
    return {(x / view.halfExtents.x + 1.0f) * 0.5f * view.pixelWidth,
            (1.0f - y / view.halfExtents.y) * 0.5f * view.pixelHeight};
}
}  // namespace

Vector2 ViewTransform::ToPixels(Vector2 world) const {
    const float a = rotationDegrees * Mathf::deg2Rad;
    return Map(*this, Mathf::Cos(a), Mathf::Sin(a), world);
}

// Undoes ToPixels in reverse order: first the scaling and the y flip, then the turn, then the
// centre.
Vector2 ViewTransform::ToWorld(Vector2 pixels) const {
    const float x = (pixels.x / pixelWidth * 2.0f - 1.0f) * halfExtents.x;
    const float y = (1.0f - pixels.y / pixelHeight * 2.0f) * halfExtents.y;
    const float a = rotationDegrees * Mathf::deg2Rad;
    const float c = Mathf::Cos(a);
    const float s = Mathf::Sin(a);
    return centre + Vector2{x * c - y * s, x * s + y * c};
}

DrawBatch::DrawBatch(RenderBackend& backend, TextureCache& textures, const ViewTransform& view)
    : backend(backend), textures(textures) {
    Begin(view);
}

DrawBatch::~DrawBatch() {
    Flush();
}

void DrawBatch::Begin(const ViewTransform& newView) {
    // Pending geometry must go out before the texture and the counters are reset, or it would be
    // drawn with texture 0 and counted for the new view.
    Flush();
    view = newView;
    cosTurn = Mathf::Cos(view.rotationDegrees * Mathf::deg2Rad);
    sinTurn = Mathf::Sin(view.rotationDegrees * Mathf::deg2Rad);
    current = 0;
    drawCalls = 0;
    triangleCount = 0;
}

bool DrawBatch::OutsideView(Vector2 centre, float radius) const {
    const Vector2 d = centre - view.centre;
    const float x = d.x * cosTurn + d.y * sinTurn;
    const float y = -d.x * sinTurn + d.y * cosTurn;
    return std::abs(x) > view.halfExtents.x + radius || std::abs(y) > view.halfExtents.y + radius;
}

void DrawBatch::Switch(TextureId texture) {
    if (texture != current) {
        Flush();
        current = texture;
    }
}

void DrawBatch::Quad(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees,
                     const Color& color, bool flipX) {
    const Vector2 half = size * 0.5f;
    // Half width plus half height is never less than the half diagonal, so the test holds at any
    // turn: halves of 3 and 4 give 7, where the corner is 5 away. Leaving before Switch means an
    // unseen sprite does not break the batch.
    if (color.a <= 0.0f || OutsideView(centre, std::abs(half.x) + std::abs(half.y)))
        return;
    Switch(textures.Get(sprite));
    // Most sprites are not turned; cos 0 and sin 0 are exact, so this changes no vertex.
    float c = 1.0f, s = 0.0f;
    if (degrees != 0.0f) {
        const float a = degrees * Mathf::deg2Rad;
        c = Mathf::Cos(a);
        s = Mathf::Sin(a);
    }
    // Top-left, top-right, bottom-right, bottom-left as seen; v = 0 is the sprite's top row.
    const Vector2 corners[4] = {
        {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    // Read only after Switch, because a flush empties the vertices and restarts the numbering at
    // 0.
    const size_t base = vertices.size();
    vertices.resize(base + 4);
    RenderVertex* out = vertices.data() + base;
    for (int i = 0; i < 4; ++i) {
        const Vector2 world{centre.x + corners[i].x * c - corners[i].y * s,
                            centre.y + corners[i].x * s + corners[i].y * c};
        const Vector2 px = Map(view, cosTurn, sinTurn, world);
        out[i] = {px.x, px.y, color, flipX ? 1.0f - us[i] : us[i], vs[i]};
    }
    const int first = static_cast<int>(base);
    const size_t at = indices.size();
    indices.resize(at + 6);
    int* index = indices.data() + at;
    // Two triangles share the diagonal from top-left to bottom-right.
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
}

void DrawBatch::Triangles(const Vector2* positions, const Color* colors, int vertexCount,
                          const int* triangleIndices, int indexCount) {
    if (vertexCount <= 0 || indexCount < 3)
        return;
    Switch(0);
    // The caller's indices count from 0, so each is shifted past the vertices already batched:
    // with 4 of them, index 2 becomes 6.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vector2 px = Map(view, cosTurn, sinTurn, positions[i]);
        vertices.push_back({px.x, px.y, colors[i], 0.0f, 0.0f});
    }
    // One or two leftover indices that make no whole triangle are dropped.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        indices.insert(indices.end(), {base + triangleIndices[i], base + triangleIndices[i + 1],
                                       base + triangleIndices[i + 2]});
    }
}

void DrawBatch::Flush() {
    // With no indices there is nothing to draw, so no draw call is made or counted.
    if (indices.empty()) {
        vertices.clear();
        return;
    }
    backend.DrawGeometry(current, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
    ++drawCalls;
    triangleCount += static_cast<int>(indices.size()) / 3;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
