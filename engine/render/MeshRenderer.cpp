/*
 * Turns a mesh into world-space triangles, filling the batch's shared scratch list and submitting
 * it in one call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawBatch.h"

namespace engine {

MeshRenderer::MeshRenderer(Mesh mesh, const Color& color, int sortingOrder)
    : mesh(std::move(mesh)), color(color) {
    SetSortingOrder(sortingOrder);
}

void MeshRenderer::Draw(DrawBatch& batch) const {
    const auto& local = mesh.Vertices();
    const auto& triangles = mesh.Triangles();
    if (local.empty() || triangles.size() < 3)
        return;
    // This list belongs to the batch and is emptied by each Scratch call, so it must be filled and
    // submitted before anything asks for it again.
    TriangleList& list = batch.Scratch();
    const Transform& transform = GetTransform();
    // Every vertex is copied, even one no triangle uses, so the mesh's indices stay valid in the
    // list without remapping.
    for (size_t i = 0; i < local.size(); ++i) {
        list.positions.push_back(transform.TransformPoint(local[i]).xy());
        list.colors.push_back(Multiply(mesh.ColorAt(i), color));
    }
    const int count = static_cast<int>(local.size());
    // Triangles pointing past the vertices (mid-edit meshes) are skipped, not drawn wild.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        list.indices.insert(list.indices.end(), {a, b, c});
    }
    batch.Triangles(list);
}

}  // namespace engine
