#pragma once

#include "engine/core/Color.h"
#include "engine/core/Tintable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh through its object's transform, untextured; vertex colours are tinted by `color`.
class MeshRenderer : public Renderer, public Tintable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Mesh mesh, const Color& color = Color{}, int sortingOrder = 0);

    const Mesh& GetMesh() const { return mesh; }
    /// The mesh for editing in place (vertex positions are read back every draw).
    Mesh& MutableMesh() { return mesh; }
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    void Draw(DrawBatch& batch) const override;

private:
    Mesh mesh;
    Color color{};
};

}  // namespace engine
