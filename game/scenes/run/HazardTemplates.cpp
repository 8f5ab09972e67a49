/*
 * Holds the recipes for the run's hazards: each public template wraps a lambda that builds a fresh
 * object tree in the world it is given. Bait and both enemies share BuildFlyer for body, collider,
 * shadow and animator, then add their own sprite and script; the blaster is built separately, as
 * it does not fly. Animator controllers are built once per kind and shared by its clones.
 * Animations address children by name, so "Body", "Core" and "Frame" must match in the clips and
 * in the trees.
 */
#include "game/scenes/run/HazardTemplates.h"

#include <memory>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/HazardContent.h"
#include "game/effects/EdgeMarker.h"
#include "game/effects/SelfDestruct.h"
#include "game/hazards/BaitScript.h"
#include "game/hazards/BlasterScript.h"
#include "game/hazards/EnemyDetectionArea.h"
#include "game/hazards/EnemyScript.h"

namespace tiltstreak {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Shadows lie lowest, then blasters, then flying bodies, so a flyer passes over a blaster. Faces
// and burst particles use bodyOrder + 1.
constexpr int shadowOrder = 1;
constexpr int blasterOrder = 2;
constexpr int bodyOrder = 5;
// Above the field's frame (50).
constexpr int markerOrder = 60;

// Category and mask together limit the circle to the player's layer, whether it is a trigger or
// solid, so hazards pass through one another.
engine::CircleCollider2D& AddHazardCircle(SceneObject& object, float radius, bool trigger) {
    engine::CircleCollider2DDef def;
    def.radius = radius;
    def.isTrigger = trigger;
    def.categoryBits = HazardTemplates::hazardLayer;
    def.maskBits = HazardTemplates::playerLayer;
    return object.Add<engine::CircleCollider2D>(def);
}

// Without gravity a launched object is not pulled off its course, and with its rotation fixed a
// bump cannot turn it. The visible spin and wobble come from animating the "Body" child instead.
engine::RigidBody2D& AddFlyingBody(SceneObject& object, float mass) {
    engine::RigidBody2DDef def;
    def.type = engine::BodyType::Dynamic;
    def.mass = mass;
    def.gravityScale = 0.0f;
    def.fixedRotation = true;
    return object.Add<engine::RigidBody2D>(def);
}

// The shadow under a flying object; its x scale is the object's life clock.
SceneObject& AddShadow(engine::World& world, SceneObject& parent, float width) {
    // The offset is local to the parent, so a larger flyer has its shadow proportionally farther
    // away: at scale 1.5 the drop of 0.24 becomes 0.36.
    SceneObject& shadow = world.CreateObject("Shadow", &parent);
    shadow.transform.SetLocalPosition({0.06f, -0.24f, 0.0f});
    shadow.transform.SetLocalScale({width, width, 1.0f});
    HazardTemplates::AddSprite(shadow, HazardContent::Shadow(), HazardContent::shadowColor,
                               shadowOrder);
    return shadow;
}

// Burst: the body swells and fades in 0.3 s; every flying hazard plays it on "Destroy".
std::shared_ptr<const engine::AnimatorController> FlyerController(
    const engine::AnimationClip& idle) {
    // The clip moves "Body" and leaves the root alone, so the size set on the root and the
    // shadow's scale are not overwritten by the burst.
    engine::AnimationClip burst("burst");
    burst.Scale("Body", {{0.0f, Vector3::One()}, {0.12f, {1.5f, 1.5f, 1.0f}}, {0.3f, {}}})
        .Alpha("Body", {{0.0f, 1.0f}, {0.3f, 0.0f}});
    engine::AnimatorControllerBuilder builder;
    builder.State("idle").Clip(idle);
    builder.State("burst").Clip(burst);
    // The trigger works from any state, but a second "Destroy" during the burst does not restart
    // it. No transition leads back to idle, so a burst flyer stays burst.
    builder.AnyState().To("burst").OnTrigger("Destroy").CanTransitionToSelf(false);
    return builder.Build();
}

std::shared_ptr<const engine::AnimatorController> BlasterController() {
    // Slow blinks, then fast ones before it fires at 1.5 s, a solid glow while harmful. The frame
    // throbs with each blink, so a warning reads as "about to fire" from the corner of the eye.
    engine::AnimationClip life("life");
    std::vector<std::pair<float, float>> alpha;
    std::vector<std::pair<float, Vector3>> frame;
    // Four slow blinks, starting at 0, 0.25, 0.5 and 0.75 s. Each is dim at its start and
    // brightest 0.125 s later, when the frame is at its smallest.
    for (float t = 0.0f; t < 1.0f; t += 0.25f) {
        alpha.push_back({t, 0.12f});
        alpha.push_back({t + 0.125f, 0.45f});
        frame.push_back({t, Vector3::One()});
        frame.push_back({t + 0.125f, {0.9f, 0.9f, 1.0f}});
    }
    // Five quick blinks, starting at 1.0 to 1.4 s, each peaking after 0.05 s. The last key falls
    // at 1.45 s, before the 1.5 s key below; a changed step must keep the keys in time order.
    for (float t = 1.0f; t < 1.5f; t += 0.1f) {
        alpha.push_back({t, 0.2f});
        alpha.push_back({t + 0.05f, 0.6f});
        frame.push_back({t, Vector3::One()});
        frame.push_back({t + 0.05f, {0.92f, 0.92f, 1.0f}});
    }
    // The core jumps to nearly solid at 1.5 s, dims slightly until 2.3 s and is gone at 2.5 s. The
    // frame kicks out to 1.18 and is back to its own size at 1.7 s.
    alpha.push_back({1.5f, 0.95f});
    alpha.push_back({2.3f, 0.8f});
    alpha.push_back({2.5f, 0.0f});
    frame.push_back({1.5f, Vector3::One()});
    frame.push_back({1.58f, {1.18f, 1.18f, 1.0f}});
    frame.push_back({1.7f, Vector3::One()});
    // The event shares the 1.5 s mark with the solid glow, so the shake starts as the blaster
    // fires. The script is looked up on the object the event passes in, and nothing happens if it
    // has none.
    life.Alpha("Core", alpha).Scale("Frame", frame).Event(1.5f, "shake", [](SceneObject& blaster) {
        if (auto* script = blaster.Get<BlasterScript>())
            script->StartRoutine(script->Shake());
    });
    engine::AnimatorControllerBuilder builder;
    builder.State("life").Clip(life);
    return builder.Build();
}

// What differs between flyers before sprites and scripts are added. The name and tag are plain
// pointers kept inside the enemy templates, so they must point to text that outlives them, as
// string literals do.
struct FlyerLook {
    const char* name;
    const char* tag;
    float size;
    float mass;
};

}  // namespace

engine::SpriteRenderer& HazardTemplates::AddSprite(SceneObject& object,
                                                   const engine::Sprite& sprite, const Color& color,
                                                   int order) {
    engine::SpriteRendererDef def;
    def.sprite = sprite;
    def.color = color;
    def.sortingOrder = order;
    return object.Add<engine::SpriteRenderer>(def);
}

// Colour and count are captured by value, because the lambda runs after this call has returned.
engine::Template HazardTemplates::Burst(const Color& color, int count) {
    return engine::Template("Burst", [color, count](engine::World& world) -> SceneObject& {
        SceneObject& root = world.CreateObject("Burst");
        engine::ParticleSystemDef def;
        def.duration = 0.4f;
        def.looping = false;
        def.startLifetime = {0.25f, 0.55f};
        def.startSpeed = {1.5f, 4.0f};
        def.startSize = {0.08f, 0.18f};
        def.startColor = color;
        def.sizeAtDeath = 0.0f;
        def.rateOverTime = 0.0f;
        // With the emission rate at 0, the particles come from this one burst at time 0.
        def.bursts = {{0.0f, count}};
        def.shapeRadius = 0.08f;
        def.sortingOrder = bodyOrder + 1;
        root.Add<engine::ParticleSystem>(def);
        // The longest particle lifetime is 0.55 s, so removal after 1 s does not cut the effect
        // short.
        root.Add<SelfDestruct>(1.0f);
        return root;
    });
}

// The lambda can use the controller without capturing it, because it is static; it is built on the
// first call.
engine::Template HazardTemplates::Blaster() {
    static const auto controller = BlasterController();
    return engine::Template("Blaster", [](engine::World& world) -> SceneObject& {
        SceneObject& root = world.CreateObject("Blaster");
        SceneObject& core = world.CreateObject("Core", &root);
        // The core's alpha is lowered to 0.12, the value of the first animation key, so it starts
        // dim rather than at the strength of blasterColor.
        HazardTemplates::AddSprite(core, HazardContent::BlasterCore(), HazardContent::blasterColor,
                                   blasterOrder)
            .SetColor({HazardContent::blasterColor.r, HazardContent::blasterColor.g,
                       HazardContent::blasterColor.b, 0.12f});
        SceneObject& frame = world.CreateObject("Frame", &root);
        HazardTemplates::AddSprite(frame, HazardContent::BlasterFrame(), Color(), blasterOrder);
        // The area sits on the root while the animation scales the "Frame" child, so the throbbing
        // does not change the size of the harmful square.
        engine::BoxCollider2DDef area;
        area.size = {1.4f, 1.4f};
        area.isTrigger = true;
        area.categoryBits = hazardLayer;
        area.maskBits = playerLayer;
        root.Add<engine::BoxCollider2D>(area);
        BlasterScript& script = root.Add<BlasterScript>();
        script.shakeTime = 0.15f;
        root.Add<engine::Animator>(controller);
        return root;
    });
}

namespace {

// Shared by bait and enemies: a tagged flying body with a trigger circle, a shrinking shadow
// and a "Body" child that the animations move.
SceneObject& BuildFlyer(engine::World& world, const FlyerLook& look,
                        const std::shared_ptr<const engine::AnimatorController>& controller) {
    SceneObject& root = world.CreateObject(look.name);
    root.SetTag(look.tag);
    root.transform.SetLocalScale({look.size, look.size, 1.0f});
    AddFlyingBody(root, look.mass);
    AddHazardCircle(root, 0.32f, true);
    AddShadow(world, root, 1.0f);
    // The body starts without a sprite; the caller finds it by name and gives it one.
    world.CreateObject("Body", &root);
    root.Add<engine::Animator>(controller);
    return root;
}

std::shared_ptr<const engine::AnimatorController> BaitController() {
    engine::AnimationClip spin("spin");
    // A full turn in 0.8 s ends at the angle it started from, so the loop shows no jump.
    spin.RotationZ("Body", {{0.0f, 0.0f}, {0.8f, -360.0f}}).SetLoop(true);
    return FlyerController(spin);
}

std::shared_ptr<const engine::AnimatorController> EnemyController(float period) {
    engine::AnimationClip wobble("wobble");
    // Squashes, then stretches, with nearly constant area: 1.14 x 0.88 is about 1.0 and 0.9 x 1.1
    // is 0.99. With a period of 0.5 s the extremes fall at 0.125 and 0.375 s, and equal first and
    // last keys make the loop seamless.
    wobble
        .Scale("Body", {{0.0f, Vector3::One()},
                        {period * 0.25f, {1.14f, 0.88f, 1.0f}},
                        {period * 0.75f, {0.9f, 1.1f, 1.0f}},
                        {period, Vector3::One()}})
        .SetLoop(true);
    return FlyerController(wobble);
}

// Needs a root from BuildFlyer, as the "Body" child is dereferenced without a check. The face
// hangs under the body, so it wobbles and swells with it.
void AddEnemyParts(engine::World& world, SceneObject& root, const engine::AudioClip& sound) {
    SceneObject& body = *root.FindChild("Body");
    SceneObject& face = world.CreateObject("Face", &body);
    HazardTemplates::AddSprite(face, HazardContent::EnemyFace(), Color(), bodyOrder + 1);
    engine::AudioSourceDef voice;
    voice.clip = sound;
    voice.volume = 0.8f;
    voice.playOnAwake = false;
    root.Add<engine::AudioSource>(voice);
    // A solid ring just inside the trigger: a bump takes the enemy too.
    SceneObject& area = world.CreateObject("DetectionArea", &root);
    // The radius of 0.26 lies inside the trigger's 0.32, so the player reaches the trigger before
    // touching anything solid.
    AddHazardCircle(area, 0.26f, false);
    area.Add<EnemyDetectionArea>();
}

}  // namespace

engine::Template HazardTemplates::Bait() {
    static const auto controller = BaitController();
    // The burst recipe is made once too, and each bait's script receives it.
    static const engine::Template burst = Burst(HazardContent::baitColor, 26);
    return engine::Template("Bait", [](engine::World& world) -> SceneObject& {
        SceneObject& root = BuildFlyer(world, {"Bait", "Bait", 1.0f, 1.0f}, controller);
        HazardTemplates::AddSprite(*root.FindChild("Body"), HazardContent::BaitBody(), Color(),
                                   bodyOrder);
        // Fired from beyond the screen, it is announced where it will come in.
        EdgeMarker& marker = root.Add<EdgeMarker>();
        marker.sprite = HazardContent::BaitMarker();
        marker.SetSortingOrder(markerOrder);
        BaitScript& script = root.Add<BaitScript>();
        script.shadow = root.FindChild("Shadow");
        script.baitPS = burst;
        script.shrinkSpeed = 250.0f;
        script.minScale = 0.35f;
        return root;
    });
}

namespace {

struct EnemyKind {
    FlyerLook look;
    Color color;
    // Seconds of one wobble.
    float wobble;
    int burstCount;
    int value;
    float shrinkSpeed;
};

// The controller, burst and body sprite are made once per kind and captured by value for its
// clones. They must not be static here, as in Bait, or the second kind would get the first one's.
engine::Template MakeEnemy(const EnemyKind& kind, const engine::AudioClip& sound) {
    auto controller = EnemyController(kind.wobble);
    const engine::Template burst = HazardTemplates::Burst(kind.color, kind.burstCount);
    const engine::Sprite body = HazardContent::EnemyBody(kind.color);
    return engine::Template(
        kind.look.name,
        [kind, sound, controller, burst, body](engine::World& world) -> SceneObject& {
            SceneObject& root = BuildFlyer(world, kind.look, controller);
            HazardTemplates::AddSprite(*root.FindChild("Body"), body, Color(), bodyOrder);
            AddEnemyParts(world, root, sound);
            EnemyScript& script = root.Add<EnemyScript>();
            script.shadow = root.FindChild("Shadow");
            script.enemyPS = burst;
            script.value = kind.value;
            script.shrinkSpeed = kind.shrinkSpeed;
            script.minScale = 0.35f;
            return root;
        });
}

}  // namespace

// The values follow EnemyKind's order: look (name, tag, size, mass), colour, wobble period, burst
// count, value and shrink speed. The static recipe is built on the first call.
engine::Template HazardTemplates::Enemy() {
    static const engine::Template recipe =
        MakeEnemy({{"Enemy", "Enemy", 1.0f, 1.0f}, HazardContent::enemyColor, 0.5f, 22, 1, 240.0f},
                  HazardContent::EnemyPop());
    return recipe;
}

engine::Template HazardTemplates::BigEnemy() {
    // It carries the same "Enemy" tag as the small kind, so the tag does not tell them apart. Its
    // shadow shrinks at 170 against 240.
    static const engine::Template recipe = MakeEnemy(
        {{"BigEnemy", "Enemy", 1.5f, 2.2f}, HazardContent::bigEnemyColor, 0.9f, 40, 3, 170.0f},
        HazardContent::BigEnemyPop());
    return recipe;
}

}  // namespace tiltstreak
