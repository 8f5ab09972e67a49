#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

/// Cuts triangles to a rectangle of backend pixels, interpolating colour and texture coordinates.
/// SDL's software rasteriser reads past its buffers for triangles that reach far outside the
/// target, so backends hand it only what lies inside.
class TriangleClipper {
public:
    /// Clips the indexed triangles to [0, width] x [0, height] (pixels). The result replaces the
    /// previous one; it reuses its buffers, so steady use does not allocate.
    void Clip(const RenderVertex* vertices, const int* indices, int indexCount, float width,
              float height);
    const std::vector<RenderVertex>& Vertices() const { return outVertices; }
    const std::vector<int>& Indices() const { return outIndices; }

    /// True when every vertex lies inside the rectangle (nothing to clip).
    static bool AllInside(const RenderVertex* vertices, int vertexCount, float width, float height);
    /// True when every vertex that `indices` name lies inside the rectangle.
    static bool AllInside(const RenderVertex* vertices, const int* indices, int indexCount,
                          float width, float height);

private:
    std::vector<RenderVertex> outVertices;
    std::vector<int> outIndices;
    std::vector<RenderVertex> polygon, next;
};

}  // namespace engine
