#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Editable triangles in an object's local space (world units before its transform): vertex
/// positions, triangles as index triples, and optional per-vertex colours (white when absent).
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Color> colors = {});

    /// A fan: vertex 0 at the centre, then `segments` rim vertices counter-clockwise from +x at
    /// `radius` world units.
    static Mesh Disc(int segments, float radius);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    /// Replaces the positions, as many as before: the triangles index them.
    void SetVertices(std::vector<Vector3> positions) { vertices = std::move(positions); }
    const std::vector<int>& Triangles() const { return triangles; }
    /// The colour of vertex `index` (white when the mesh has no colours for it).
    Color ColorAt(size_t index) const;

private:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Color> colors;
};

}  // namespace engine
