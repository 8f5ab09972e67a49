// The side-view sample player on a floor: arrows or A/D run, W or the up arrow jumps (twice before
// it must land). Landing comes from the floor's contact relay, bound to touchGround. In a headless
// run the sample plays itself through the scripted input.
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Render.h"
#include "game/hazards/Collider.h"
#include "game/persistence/GameArchPlayer.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

// Runs left and right and jumps now and then when nobody is at the keys (headless runs).
class SelfPlay : public engine::Behaviour {
public:
    engine::Ref<GameArchPlayer> player;
    int frames = 0;

    void OnFrame() override {
        engine::ScriptedInput* input = sample::Autopilot(Object().GetWorld());
        if (input == nullptr || !player)
            return;
        ++frames;
        input->SetAxis("Horizontal", engine::Mathf::Sin(static_cast<float>(frames) / 90.0f));
        if (frames % 70 == 0 || frames % 70 == 20) {
            input->Tap(engine::Key::W);
            engine::Log::Info("jump pressed: grounded " + std::to_string(player->grounded) +
                              ", jumps " + std::to_string(player->jumpCounter));
        }
    }
};

engine::SceneObject& Block(engine::World& world, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size, const engine::Color& color) {
    engine::SceneObject& block = world.CreateObject(name);
    block.transform.SetPosition({at.x, at.y, 0});
    engine::SpriteRendererDef look;
    look.sprite = engine::SpriteArt::RoundedBox(static_cast<int>(size.x * 50),
                                                static_cast<int>(size.y * 50), 6, 50.0f);
    look.color = color;
    block.Add<engine::SpriteRenderer>(look);
    engine::BoxCollider2DDef shape;
    shape.size = size;
    block.Add<engine::BoxCollider2D>(shape);
    return block;
}

void Build(engine::World& world) {
    if (auto* physics = world.GetSystem<engine::PhysicsSystem>())
        physics->SetGravity({0, -20.0f});
    sample::AddCamera(world, 6.0f, engine::Color(0.55f, 0.75f, 0.9f));
    sample::AddCaption(world, "Side-view player: arrows run, W or Up jumps (twice in the air)");

    engine::SceneObject& floor =
        Block(world, "Floor", {0, -4.5f}, {7, 1}, engine::Color(0.3f, 0.5f, 0.3f));
    floor.SetTag("Ground");
    floor.Add<engine::RigidBody2D>(engine::RigidBody2DDef{.type = engine::BodyType::Static});
    for (float x : {-3.0f, 3.0f}) {
        engine::SceneObject& wall =
            Block(world, "Wall", {x, 0}, {0.5f, 10}, engine::Color(0.35f, 0.4f, 0.45f));
        wall.Add<engine::RigidBody2D>(engine::RigidBody2DDef{.type = engine::BodyType::Static});
    }

    engine::SceneObject& body =
        Block(world, "Player", {0, -3}, {0.8f, 1.0f}, engine::Color(0.95f, 0.6f, 0.3f));
    engine::RigidBody2DDef rigid;
    rigid.fixedRotation = true;
    body.Add<engine::RigidBody2D>(rigid);
    GameArchPlayer& player = body.Add<GameArchPlayer>();
    player.playerSpeed = 4.0f;
    player.jumpSpeed = 7.0f;
    player.maxJump = 2;
    // The relay hides the sprite of its own object, so it listens on a sprite-less child.
    engine::SceneObject& feetObject = world.CreateObject("Feet", &body);
    feetObject.transform.SetLocalPosition({0, -0.45f, 0});
    engine::BoxCollider2DDef sole;
    sole.size = {0.7f, 0.1f};
    feetObject.Add<engine::BoxCollider2D>(sole);
    Collider& feet = feetObject.Add<Collider>();
    feet.colliderState = ColliderState::Collision;
    feet.enterTags = Collider::TagList{{"Ground"}};
    engine::Ref<GameArchPlayer> landing = player;
    feet.enterEvent.AddListener([landing] {
        if (landing)
            landing->touchGround();
    });

    world.CreateObject("SelfPlay").Add<SelfPlay>().player = player;
}

const bool registered = SampleRegistry::Add(
    "side-view", "side-view player: runs, double jumps and lands through a contact relay", Build);

}  // namespace
}  // namespace tiltstreak
