/*
 * Keeps a steady crowd in an engine world and tallies what becomes of it. The scene owns one
 * StressCounts that its scripts share by reference: hazards and blasters write to it from their
 * hooks and routines, and the launcher reads the live count back to decide how many hazards to
 * add. The launcher instantiates from the two templates, physics reports trigger entries, and
 * routines age what was spawned. Random draws follow the constructor's seed, so seeding has to
 * precede the first spawn.
 */
#include "bench/stress/StressScene.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"

namespace tiltstreak {

using namespace engine;

namespace {

// Collision layers: hazards and the player never push anything, so only the triggers meet.
constexpr uint16_t playerLayer = 0x0002;
constexpr uint16_t hazardBodyLayer = 0x0004;
constexpr uint16_t hazardTriggerLayer = 0x0008;
constexpr uint16_t blasterLayer = 0x0010;

constexpr float orbitRadius = 2.0f;
// Radians per physics step: at radius 2 the player moves 0.04 units a step, and a lap takes about
// 314 steps.
constexpr float orbitStep = 0.02f;
constexpr float spawnRadius = 5.0f;
constexpr int hazardLife = 300;
constexpr uint64_t blasterEvery = 60;
constexpr uint64_t blasterArmsAfter = 90;
// Both limits count from the spawn frame, so a blaster is harmful for 150 - 90 = 60 frames.
constexpr uint64_t blasterEndsAfter = 150;

// Steers its body onto the point of the orbit it must reach by the end of the coming step.
class StressPlayer : public Behaviour {
public:
    void OnCreate() override { body = Get<RigidBody2D>(); }
    void OnPhysicsStep() override {
        const float k = static_cast<float>(Object().GetWorld().Clock().physicsStepCount);
        const Vector2 target{orbitRadius * engine::Mathf::Cos(orbitStep * k),
                             orbitRadius * engine::Mathf::Sin(orbitStep * k)};
        const Vector2 position = body->Position();
        // The gap divided by the step length is the velocity that closes it in one step. Measuring
        // from the actual position corrects drift instead of letting it add up.
        body->SetVelocity({(target.x - position.x) / Time::fixedDeltaTime(),
                           (target.y - position.y) / Time::fixedDeltaTime()});
    }

private:
    // Lives on the same object, so it lives exactly as long as this script.
    RigidBody2D* body = nullptr;
};

// Ages out after hazardLife frames, shrinking its visual child, unless it meets the player first.
class StressHazard : public Behaviour {
public:
    explicit StressHazard(StressCounts& counts) : counts(counts) {}

    void OnCreate() override {
        ++counts.liveHazards;
        ++counts.hazardsSpawned;
        // BuildHazard creates this child before it adds the script, so that it can be found here.
        visual = &Object().Child(0)->transform;
        StartRoutine(Age());
    }
    void OnTriggerEnter(Collider2D&) override {
        // Contact and old age can both end a hazard; whichever comes first sets the flag, and the
        // other then counts nothing.
        if (dying)
            return;
        dying = true;
        ++counts.contacts;
        Destroy(Object());
    }
    void OnDestroy() override { --counts.liveHazards; }

private:
    Routine Age() {
        for (int life = hazardLife; life > 0;) {
            co_await NextFrame();
            --life;
            // Falls from just under 1 to 0.5: with 150 frames left, s is 0.5 + 0.5 * 150 / 300 =
            // 0.75.
            const float s = 0.5f + 0.5f * static_cast<float>(life) / hazardLife;
            visual->SetLocalScale({s, s, 1.0f});
        }
        if (!dying) {
            dying = true;
            ++counts.ageDeaths;
            Destroy(Object());
        }
    }

    StressCounts& counts;
    // The child goes with this object, and the routine using it stops before.
    Transform* visual = nullptr;
    bool dying = false;
};

// A box that turns harmful a while after it appears: every player entry from then on is a contact.
class StressBlaster : public Behaviour {
public:
    explicit StressBlaster(StressCounts& counts) : counts(counts) {}

    void OnCreate() override {
        ++counts.blasters;
        StartRoutine(Life(Time::frameCount()));
    }
    void OnTriggerEnter(Collider2D&) override {
        inside = true;
        if (harmful)
            Hit();
    }
    void OnTriggerExit(Collider2D&) override { inside = false; }

private:
    Routine Life(uint64_t spawnFrame) {
        while (Time::frameCount() < spawnFrame + blasterArmsAfter)
            co_await NextFrame();
        harmful = true;
        // A player who entered before the arming causes no new enter event, so the stay is counted
        // as one contact here.
        if (inside)
            Hit();
        while (Time::frameCount() < spawnFrame + blasterEndsAfter)
            co_await NextFrame();
        Destroy(Object());
    }

    void Hit() {
        ++counts.contacts;
        ++counts.blasterHits;
    }

    StressCounts& counts;
    bool inside = false;
    bool harmful = false;
};

// Tops the hazards up to n at the start of every frame and drops a blaster every 60 frames.
class StressLauncher : public Behaviour {
public:
    StressLauncher(int n, const StressCounts& counts, const Template& hazard,
                   const Template& blaster)
        : n(n), counts(counts), hazard(hazard), blaster(blaster) {}

    void OnFrame() override {
        World& world = Object().GetWorld();
        // Relies on Instantiate running the new hazard's OnCreate, which raises liveHazards; if
        // that were put off, the loop would not end. With n = 40 and 37 alive, it spawns three.
        while (counts.liveHazards < n) {
            const float angle = Random::Range(0.0f, 2.0f * engine::Mathf::pi);
            const float speed = Random::Range(2.0f, 4.0f);
            const Vector2 dir{engine::Mathf::Cos(angle), engine::Mathf::Sin(angle)};
            SceneObject& h = world.Instantiate(
                hazard, {spawnRadius * dir.x, spawnRadius * dir.y, 0.0f}, Quaternion::Identity());
            // Mass 1: the impulse is the launch velocity.
            h.Get<RigidBody2D>()->AddForce({-speed * dir.x, -speed * dir.y}, ForceMode::Impulse);
        }
        if (Time::frameCount() % blasterEvery == 0) {
            const int ix = Random::Range(-3, 3);
            const int iy = Random::Range(-3, 3);
            // The added half lines the unit box up with whole cells: ix = -3 gives a centre of
            // -2.5 and a box from -3 to -2.
            world.Instantiate(blaster, {ix + 0.5f, iy + 0.5f, 0.0f}, Quaternion::Identity());
        }
    }

private:
    int n;
    const StressCounts& counts;
    const Template& hazard;
    const Template& blaster;
};

SceneObject& BuildHazard(World& world, StressCounts& counts) {
    SceneObject& root = world.CreateObject("Hazard");
    RigidBody2DDef body;
    body.mass = 1.0f;
    root.Add<RigidBody2D>(body);
    CircleCollider2DDef shape;
    shape.radius = 0.2f;
    shape.categoryBits = hazardBodyLayer;
    // An empty mask keeps the solid circle from colliding at all; contact is left to the trigger
    // below.
    shape.maskBits = 0;
    root.Add<CircleCollider2D>(shape);
    CircleCollider2DDef trigger;
    // Touches the player's circle, also of radius 0.25, once the centres are 0.5 apart.
    trigger.radius = 0.25f;
    trigger.isTrigger = true;
    trigger.categoryBits = hazardTriggerLayer;
    trigger.maskBits = playerLayer;
    root.Add<CircleCollider2D>(trigger);
    world.CreateObject("Visual", &root);
    root.Add<StressHazard>(counts);
    return root;
}

SceneObject& BuildBlaster(World& world, StressCounts& counts) {
    SceneObject& root = world.CreateObject("Blaster");
    BoxCollider2DDef box;
    box.size = {1.0f, 1.0f};
    box.isTrigger = true;
    box.categoryBits = blasterLayer;
    box.maskBits = playerLayer;
    root.Add<BoxCollider2D>(box);
    root.Add<StressBlaster>(counts);
    return root;
}

}  // namespace

// The lambdas capture this, so the scene must stay at one address, which the deleted copy
// operations ensure. The templates are declared before the world and so outlive it during
// destruction.
StressScene::StressScene(int n, uint64_t seed)
    : n(n),
      hazard("Hazard", [this](engine::World& w) -> SceneObject& { return BuildHazard(w, counts); }),
      blaster("Blaster",
              [this](engine::World& w) -> SceneObject& { return BuildBlaster(w, counts); }),
      world(std::make_unique<engine::World>()) {
    Random::Seed(seed);
    world->AddSystem<PhysicsSystem>();
    world->AddSystem<RenderSystem>(std::make_unique<NullBackend>());
    world->RegisterScene(0, [this](engine::World& w) {
        SceneObject& player = w.CreateObject("Player");
        player.transform.SetPosition({orbitRadius, 0.0f, 0.0f});
        RigidBody2DDef body;
        body.mass = 1.0f;
        body.fixedRotation = true;
        player.Add<RigidBody2D>(body);
        CircleCollider2DDef shape;
        shape.radius = 0.25f;
        shape.categoryBits = playerLayer;
        // Box2D lets two shapes meet only if each mask holds the other's category, so these bits
        // must match the playerLayer masks in BuildHazard and BuildBlaster.
        shape.maskBits = hazardTriggerLayer | blasterLayer;
        player.Add<CircleCollider2D>(shape);
        player.Add<StressPlayer>();
        w.CreateObject("Launcher").Add<StressLauncher>(this->n, counts, hazard, blaster);
    });
    world->LoadSceneNow(0);
}

// Defined here because the header only forward-declares World, and unique_ptr needs the complete
// type to delete it.
StressScene::~StressScene() = default;

void StressScene::Frame() {
    world->Frame(frameSeconds);
}

}  // namespace tiltstreak
