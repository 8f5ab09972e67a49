/*
 * Builds a ring of physics points from the mesh at creation, then copies their local positions
 * back into the mesh on each frame. The lists vertices and points run in parallel, and the shared
 * index is what ties a point to its vertex.
 */
#include "game/effects/SoftBodyVertex.h"

#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

namespace tiltstreak {

void SoftBodyVertex::OnCreate() {
    mesh = Get<engine::MeshRenderer>();
    if (!mesh || !toBeInstantiated.IsValid())
        return;
    vertices = mesh->GetMesh().Vertices();
    engine::World& world = Object().GetWorld();
    const engine::Vector3 origin = GetTransform().Position();
    for (const engine::Vector3& vertex : vertices) {
        engine::SceneObject& point =
            world.Instantiate(toBeInstantiated, origin + vertex, engine::Quaternion::Identity());
        point.SetParent(&Object(), true);
        points.emplace_back(point);
    }
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        if (i == centerPoint)
            continue;
        auto* hinge = points[i]->Get<engine::HingeJoint2D>();
        // The modulo closes the ring: with 8 points, point 7 is joined to point 0.
        auto* next = points[(i + 1) % count]->Get<engine::RigidBody2D>();
        if (hinge != nullptr && next != nullptr)
            hinge->SetConnectedBody(next);
    }
}

void SoftBodyVertex::OnFrame() {
    if (!mesh)
        return;
    for (size_t i = 0; i < vertices.size() && i < points.size(); ++i) {
        // An empty reference leaves its vertex where it was last.
        if (points[i])
            vertices[i] = points[i]->transform.LocalPosition();
    }
    mesh->MutableMesh().SetVertices(vertices);
}

}  // namespace tiltstreak
