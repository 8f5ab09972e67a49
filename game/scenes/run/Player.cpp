#include "game/scenes/run/Player.h"

#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/content/HazardContent.h"
#include "game/effects/SelfDestruct.h"
#include "game/player/PlayerCollisionScript.h"
#include "game/player/PlayerMovementScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/PlayerShadow.h"
#include "game/player/Shadow.h"
#include "game/scenes/SceneOptions.h"
#include "game/scenes/run/Field.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/ShopItems.h"
#include "game/shop/ItemHolder.h"
#include "game/shop/PlayerStyling.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::World;

namespace {

constexpr float playerRadius = 0.35f;
// World units per second at full input and the first streak step.
constexpr float playerBaseSpeed = 22.0f;
const Color playerColor = Color::FromBytes(0x5A, 0xB8, 0xFF);
const Color outlineColor = Color::FromBytes(0x10, 0x12, 0x24);

// The player is looked up inside the builder and not when the template is made, because at that
// point Dress has not yet run and the worn colour is not set up.
engine::Template PlayerBurst() {
    return engine::Template("PlayerBurst", [](World& world) -> SceneObject& {
        SceneObject& burst = world.CreateObject("PlayerBurst");
        engine::ParticleSystemDef def;
        def.duration = 1.0f;
        def.looping = false;
        def.rateOverTime = 0.0f;
        // All 48 pieces leave at time zero; with no rate and no looping nothing follows them.
        def.bursts = {{0.0f, 48}};
        def.startLifetime = {0.4f, 0.9f};
        def.startSpeed = {1.5f, 4.5f};
        def.startSize = {0.1f, 0.28f};
        def.sizeAtDeath = 0.0f;
        // The pieces are the colour the player wears.
        def.startColor = playerColor;
        // If no tagged player or no renderer is found, the pieces keep the default blue set above.
        if (SceneObject* player = world.FindWithTag("Player")) {
            if (const auto* body = player->Get<engine::SpriteRenderer>())
                def.startColor = body->GetColor();
        }
        def.sortingOrder = 190;
        burst.Add<engine::ParticleSystem>(def);
        burst.Add<SelfDestruct>(1.5f);
        return burst;
    });
}

SceneObject& BuildBody(World& world, const SceneOptions& options) {
    SceneObject& player = world.CreateObject("Player");
    player.SetTag("Player");
    player.transform.SetPosition({0.0f, -1.5f, 0.0f});
    engine::RigidBody2DDef body;
    body.type = engine::BodyType::Dynamic;
    body.gravityScale = 0.0f;
    body.fixedRotation = true;
    player.Add<engine::RigidBody2D>(body);
    engine::CircleCollider2DDef collider;
    collider.radius = playerRadius;
    collider.categoryBits = HazardTemplates::playerLayer;
    player.Add<engine::CircleCollider2D>(collider);

    // The player is drawn above everything on the field, with a dark outline.
    const int diameter = static_cast<int>(2.0f * playerRadius * Field::pixelsPerUnit);
    HazardTemplates::AddSprite(player, engine::SpriteArt::Circle(diameter, Field::pixelsPerUnit),
                               playerColor, 200);
    HazardTemplates::AddSprite(world.CreateObject("Outline", &player), HazardContent::PlayerRim(),
                               Color(), 201);
    HazardTemplates::AddSprite(world.CreateObject("Face", &player),
                               engine::SpriteArt::Face(engine::FaceStyle::Happy, diameter - 30,
                                                       outlineColor, Field::pixelsPerUnit),
                               Color(), 202);

    SceneObject& line = world.CreateObject("LineFX", &player);
    line.SetTag("LineFX");
    engine::ParticleSystemDef trail;
    trail.rateOverTime = 0.0f;
    trail.startLifetime = {0.3f, 0.5f};
    trail.startSpeed = {0.1f, 0.4f};
    trail.startSize = {0.08f, 0.16f};
    trail.sizeAtDeath = 0.0f;
    trail.startColor = Color(1.0f, 1.0f, 1.0f, 0.6f);
    trail.shapeRadius = playerRadius * 0.6f;
    trail.sortingOrder = 199;
    line.Add<engine::ParticleSystem>(trail);

    auto& script = player.Add<PlayerScript>();
    script.playerPS = PlayerBurst();
    // A 20 degree tilt from the usual hold gives an input of about 0.16: at this base it crosses
    // the field in about 1.5 s, as fast as prey. The streak adds an eighth of the base per step
    // up to three times the base, the curve the game always had.
    script.moveSpeed = playerBaseSpeed;
    script.speedPerStreak = playerBaseSpeed / 8.0f;
    script.maxSpeed = 3.0f * playerBaseSpeed;
    // Keys and a finger steer as a tilt of about 25 degrees does: a held key gives an input of
    // 0.2, and a finger dragged a third of the screen's width about 0.17.
    script.axisShare = 0.3f;
    script.drag.span = 2.0f;
    script.deadShakeTime = 0.5f;
    script.inEditor = options.useDevelopmentAxes;
    // The dark rim reaches 0.05 beyond the collider; the rest is room for the camera's shake.
    player.Add<PlayerMovementScript>().edgeMargin = 0.1f;
    player.Add<PlayerCollisionScript>();
    return player;
}

// The shadow is a child of the field and not of the player, so it does not inherit the player's
// movement; its Shadow component gets the player as a target instead. Requires the PlayerScript
// from BuildBody.
void BuildShadow(World& world, SceneObject& field, SceneObject& player) {
    SceneObject& object = world.CreateObject("PlayerShadow", &field);
    // Tinted by the player's colour when the run starts: a darker shade of the body beside it.
    HazardTemplates::AddSprite(object, HazardContent::PlayerShadow(), Color(), 3);
    PlayerShadow& shadow = object.Add<PlayerShadow>();
    shadow.minScale = 0.7f;
    Shadow& trail = object.Add<Shadow>();
    trail.target = player;
    trail.moveSpeed = 0.35f;
    player.Get<PlayerScript>()->playerShadow = shadow;
    // Starts the shadow at the player's own position, so it has no distance to catch up at the
    // beginning.
    object.transform.SetPosition(player.transform.Position());
}

// The shop's items the player wears: body colour, face, styling, and a trail in its colour.
void Dress(World& world, SceneObject& player) {
    // No sprite is chosen here; the renderer is only made ready and passed to PlayerStyling below.
    SceneObject& styling = world.CreateObject("Styling", &player);
    engine::SpriteRendererDef look;
    // Above the face (202) so hats and halos sit on top.
    look.sortingOrder = 203;
    auto& stylingRenderer = styling.Add<engine::SpriteRenderer>(look);

    engine::TrailRendererDef trail;
    trail.time = 0.3f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0.0f;
    trail.sortingOrder = 150;
    player.Add<engine::TrailRenderer>(trail);

    // The body renderer sits on the player itself, while the face is found by the child name
    // "Face". Renaming that child in BuildBody breaks this lookup, and the shadow must already be
    // stored in the PlayerScript.
    PlayerStyling& dress = player.Add<PlayerStyling>();
    dress.body = player.Get<engine::SpriteRenderer>();
    dress.face = player.FindChild("Face")->Get<engine::SpriteRenderer>();
    dress.styling = stylingRenderer;
    dress.shadow = player.Get<PlayerScript>()->playerShadow->Get<engine::SpriteRenderer>();

    auto& holder = world.CreateObject("ItemHolder").Add<ItemHolder>();
    const ShopCatalogue& shop = ShopItems();
    // Both lists go into one, faces first, so with 5 faces the first styling is at index 5. The
    // catalogue is const and stays as it was.
    holder.items = shop.faces;
    holder.items.insert(holder.items.end(), shop.stylings.begin(), shop.stylings.end());
}

}  // namespace

SceneObject& Player::Build(World& world, SceneObject& field, const SceneOptions& options) {
    SceneObject& player = BuildBody(world, options);
    BuildShadow(world, field, player);
    Dress(world, player);
    return player;
}

}  // namespace tiltstreak
