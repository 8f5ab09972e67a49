#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace engine {
class MeshRenderer;
}

namespace tiltstreak {

/// Puts a physics point on every vertex of its object's mesh, hinges the points into a ring and
/// draws the mesh through the points from then on, so the shape wobbles as they move.
class SoftBodyVertex : public engine::Behaviour {
public:
    /// The renderer whose mesh is edited in place.
    engine::Ref<engine::MeshRenderer> mesh;
    /// Local coordinates of the mesh's vertices, rewritten every frame.
    std::vector<engine::Vector3> vertices;
    /// The point whose hinge stays unconnected.
    int centerPoint = 0;
    /// Point i started on vertex i.
    std::vector<engine::Ref<engine::SceneObject>> points;
    /// A physics point: a 2D rigid body with a 2D hinge joint.
    engine::Template toBeInstantiated;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
