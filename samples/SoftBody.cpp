// A jelly disc: the soft body puts a hinged physics point on every vertex of a disc mesh. The
// centre point's hinge pins it in place, a spring pulls every point back to where it started, and
// every few seconds a push sets the rim wobbling.
#include <string>

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Render.h"
#include "game/effects/SoftBodyVertex.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

// Pushes one rim point sideways every 3 s (scaled) and logs how far the rim strays.
class Pusher : public engine::Behaviour {
public:
    engine::Ref<SoftBodyVertex> soft;
    int pushes = 0;

    void OnFirstFrame() override { StartRoutine(Push()); }
    engine::Routine Push() {
        co_await engine::Seconds(3.0f);
        if (soft && soft->points.size() > 2) {
            const size_t index = 1 + static_cast<size_t>(pushes) % (soft->points.size() - 1);
            auto* body = soft->points[index]->Get<engine::RigidBody2D>();
            const float side = pushes % 2 == 0 ? 1.0f : -1.0f;
            body->AddForce({3.0f * side, 2.0f}, engine::ForceMode::Impulse);
            const engine::Vector3 v = soft->vertices[index];
            engine::Log::Info("push " + std::to_string(++pushes) + " on point " +
                              std::to_string(index) + ", its vertex at (" + std::to_string(v.x) +
                              ", " + std::to_string(v.y) + ")");
        }
        StartRoutine(Push());
    }
};

// The point's own springiness: pulls it back to its first place under the blob, damped.
class Spring : public engine::Behaviour {
public:
    float stiffness = 40.0f;
    float damping = 1.5f;

    void OnPhysicsStep() override {
        engine::SceneObject* blob = Object().Parent();
        auto* body = Get<engine::RigidBody2D>();
        if (blob == nullptr || body == nullptr)
            return;
        if (!homed) {
            home = GetTransform().LocalPosition();
            homed = true;
        }
        const engine::Vector3 target = blob->transform.TransformPoint(home);
        const engine::Vector3 at = GetTransform().Position();
        const engine::Vector2 velocity = body->Velocity();
        body->AddForce({stiffness * (target.x - at.x) - damping * velocity.x,
                        stiffness * (target.y - at.y) - damping * velocity.y});
    }

private:
    engine::Vector3 home{};
    bool homed = false;
};

engine::Template PointTemplate() {
    return engine::Template("Point", [](engine::World& w) -> engine::SceneObject& {
        engine::SceneObject& point = w.CreateObject("Point");
        engine::RigidBody2DDef body;
        body.mass = 0.2f;
        body.angularDamping = 2.0f;
        point.Add<engine::RigidBody2D>(body);
        point.Add<Spring>();
        engine::CircleCollider2DDef shape;
        shape.radius = 0.1f;
        point.Add<engine::CircleCollider2D>(shape);
        point.Add<engine::HingeJoint2D>();
        return point;
    });
}

void Build(engine::World& world) {
    sample::AddCamera(world, 4.0f);
    sample::AddCaption(world, "Soft body: the disc is drawn through its hinged points");

    engine::SceneObject& blob = world.CreateObject("Blob");
    blob.transform.SetPosition({0, 0.5f, 0});
    blob.Add<engine::MeshRenderer>(engine::Mesh::Disc(12, 1.5f), engine::Color(0.4f, 0.85f, 0.6f));
    auto& soft = blob.Add<SoftBodyVertex>();
    soft.centerPoint = 0;
    soft.toBeInstantiated = PointTemplate();

    world.CreateObject("Pusher").Add<Pusher>().soft = soft;
}

const bool registered = SampleRegistry::Add(
    "soft-body", "soft body: a disc mesh drawn through a ring of hinged physics points", Build);

}  // namespace
}  // namespace tiltstreak
