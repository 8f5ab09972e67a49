#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Sprite;
class TextureCache;

/// Channel-wise product of two colours (a tint applied to a colour).
constexpr Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// How world units land on backend pixels for one frame: the view's centre and half extents
/// (world units), its turn about z (degrees), and the backend's size (pixels, origin top-left).
struct ViewTransform {
    Vector2 centre{};
    Vector2 halfExtents{1.0f, 1.0f};
    float rotationDegrees = 0.0f;
    int pixelWidth = 1;
    int pixelHeight = 1;

    /// World point -> backend pixels (origin top-left, y down).
    Vector2 ToPixels(Vector2 world) const;
    /// Backend pixels (origin top-left, y down) -> world point: the inverse of ToPixels.
    Vector2 ToWorld(Vector2 pixels) const;
};

/// Untextured triangles in world units with a colour per vertex; `indices` in triples.
struct TriangleList {
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    std::vector<int> indices;
    void Clear() {
        positions.clear();
        colors.clear();
        indices.clear();
    }
};

/// Collects world-space triangles and hands them to the backend, one draw call per run of the same
/// texture.
class DrawBatch {
public:
    DrawBatch(RenderBackend& backend, TextureCache& textures, const ViewTransform& view);
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    /// Starts a new frame through `view`: flushes what is left and zeroes the counts. The
    /// buffers keep their size, so a batch kept from frame to frame stops allocating.
    void Begin(const ViewTransform& view);

    const ViewTransform& View() const { return view; }

    /// A quad showing `sprite` tinted by `color`, centred on `centre` with `size` (world units),
    /// turned by `degrees` about z, mirrored left to right when `flipX`. A quad wholly outside
    /// the view or fully transparent is dropped, since it would change no pixel.
    void Quad(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees, const Color& color,
              bool flipX = false);
    /// Untextured triangles: `positions` (world units) and `colors` per vertex, `indices` in
    /// triples.
    void Triangles(const Vector2* positions, const Color* colors, int vertexCount,
                   const int* indices, int indexCount);
    /// The batch's own list, emptied, for a renderer to fill and pass to `Triangles`.
    TriangleList& Scratch() {
        scratch.Clear();
        return scratch;
    }
    void Triangles(const TriangleList& list) {
        Triangles(list.positions.data(), list.colors.data(),
                  static_cast<int>(list.positions.size()), list.indices.data(),
                  static_cast<int>(list.indices.size()));
    }
    /// Sends what is collected to the backend.
    void Flush();

    /// Draw calls and triangles sent so far.
    int DrawCalls() const { return drawCalls; }
    int TriangleCount() const { return triangleCount; }

private:
    void Switch(TextureId texture);
    // True when a circle of `radius` world units around `centre` misses the view.
    bool OutsideView(Vector2 centre, float radius) const;

    RenderBackend& backend;
    TextureCache& textures;
    ViewTransform view;
    float cosTurn = 1.0f;
    float sinTurn = 0.0f;
    TextureId current = 0;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    TriangleList scratch;
    int drawCalls = 0;
    int triangleCount = 0;
};

}  // namespace engine
