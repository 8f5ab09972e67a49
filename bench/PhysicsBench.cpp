#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

// Keeps a body inside the field by turning it around at the edges, as game scripts steer bodies
// from their step hooks.
class Bouncer : public Behaviour {
public:
    explicit Bouncer(float half) : half(half) {}
    void OnPhysicsStep() override {
        RigidBody2D& body = *Get<RigidBody2D>();
        const Vector2 p = body.Position();
        Vector2 v = body.Velocity();
        if ((p.x > half && v.x > 0) || (p.x < -half && v.x < 0))
            v.x = -v.x;
        if ((p.y > half && v.y > 0) || (p.y < -half && v.y < 0))
            v.y = -v.y;
        body.SetVelocity(v);
    }
    void OnTriggerEnter(Collider2D&) override { ++contacts; }
    void OnTriggerStay(Collider2D&) override { ++contacts; }
    void OnTriggerExit(Collider2D&) override { ++contacts; }
    uint64_t contacts = 0;

private:
    float half;
};

// Dynamic bodies with trigger circles drifting through a square field; one frame at 60 fps
// with everything the frame loop does.
void FrameWithTriggerBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float half = 35.0f;
    World world;
    world.AddSystem<PhysicsSystem>();
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
        SceneObject& o = world.CreateObject("Body");
        o.transform.SetPosition({Random::Range(-half, half), Random::Range(-half, half), 0});
        o.Add<RigidBody2D>().SetVelocity({Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
        CircleCollider2DDef def;
        def.radius = 0.3f;
        def.isTrigger = true;
        o.Add<CircleCollider2D>(def);
        o.Add<Bouncer>(half);
    }
    // Settle the broad phase before measuring.
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60.0f);
    for (auto _ : state)
        world.Frame(1.0f / 60.0f);
    state.counters["touching"] =
        static_cast<double>(world.GetSystem<PhysicsSystem>()->TouchingContactCount());
}
BENCHMARK(FrameWithTriggerBodies)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
