#include "engine/render/DrawBatch.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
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
    const float a = rotationDegrees * Mathf::Deg2Rad;
    return Map(*this, std::cos(a), std::sin(a), world);
}

DrawBatch::DrawBatch(RenderBackend& backend, TextureCache& textures, const ViewTransform& view)
    : backend(backend),
      textures(textures),
      view(view),
      cosTurn(std::cos(view.rotationDegrees * Mathf::Deg2Rad)),
      sinTurn(std::sin(view.rotationDegrees * Mathf::Deg2Rad)) {}

DrawBatch::~DrawBatch() {
    Flush();
}

float DrawBatch::WorldPerPixel() const {
    return 2.0f * view.halfExtents.y / static_cast<float>(view.pixelHeight);
}

void DrawBatch::Switch(TextureId texture) {
    if (texture != current) {
        Flush();
        current = texture;
    }
}

void DrawBatch::Quad(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees,
                     const Color& color, bool flipX) {
    Switch(textures.Get(sprite));
    const float a = degrees * Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    const Vector2 half = size * 0.5f;
    // Top-left, top-right, bottom-right, bottom-left as seen; v = 0 is the sprite's top row.
    const Vector2 corners[4] = {
        {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vector2 world{centre.x + corners[i].x * c - corners[i].y * s,
                            centre.y + corners[i].x * s + corners[i].y * c};
        const Vector2 px = Map(view, cosTurn, sinTurn, world);
        vertices.push_back({px.x, px.y, color, flipX ? 1.0f - us[i] : us[i], vs[i]});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawBatch::Triangles(const Vector2* positions, const Color* colors, int vertexCount,
                          const int* triangleIndices, int indexCount) {
    if (vertexCount <= 0 || indexCount < 3)
        return;
    Switch(0);
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vector2 px = Map(view, cosTurn, sinTurn, positions[i]);
        vertices.push_back({px.x, px.y, colors[i], 0.0f, 0.0f});
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        indices.insert(indices.end(), {base + triangleIndices[i], base + triangleIndices[i + 1],
                                       base + triangleIndices[i + 2]});
    }
}

void DrawBatch::Flush() {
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
