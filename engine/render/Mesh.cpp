/*
 * Builds triangle meshes and looks up their vertex colours, falling back to a default colour for
 * vertices past the end of the colour list.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Mesh::Mesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<Color> colors)
    : vertices(std::move(vertices)), triangles(std::move(triangles)), colors(std::move(colors)) {}

Mesh Mesh::Disc(int segments, float radius) {
    std::vector<Vector3> positions{{0.0f, 0.0f, 0.0f}};
    std::vector<int> indices;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::pi * i / segments;
        positions.push_back({radius * Mathf::Cos(angle), radius * Mathf::Sin(angle), 0.0f});
        // The modulo closes the fan: with 4 segments the last triangle is {0, 4, 1}, back to the
        // first rim vertex.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    return Mesh(std::move(positions), std::move(indices));
}

Color Mesh::ColorAt(size_t index) const {
    return index < colors.size() ? colors[index] : Color{};
}

}  // namespace engine
