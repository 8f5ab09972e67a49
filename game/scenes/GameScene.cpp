#include "game/scenes/GameScene.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundManager.h"
#include "game/content/HazardContent.h"
#include "game/core/GameArch.h"
#include "game/core/GameManager.h"
#include "game/effects/SelfDestruct.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/player/HealthManager.h"
#include "game/player/PlayerCollisionScript.h"
#include "game/player/PlayerMovementScript.h"
#include "game/player/PlayerScript.h"
#include "game/scenes/GameSceneAnimations.h"
#include "game/scenes/GameSceneControls.h"
#include "game/scenes/GameSceneHandles.h"
#include "game/scenes/GameSceneHazards.h"
#include "game/scenes/GameSceneShopAds.h"
#include "game/scenes/GameSceneUi.h"
#include "game/scenes/SceneOptions.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/MusicTracks.h"
#include "game/scenes/tables/NamedColors.h"
#include "game/scenes/tables/SoundCatalogue.h"
#include "game/scenes/tables/ThemePalette.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::World;

namespace {

constexpr float cameraHalfHeight = 5.0f;
constexpr float playerRadius = 0.35f;
// Sprites of the field are drawn at this many pixels per world unit.
constexpr float fieldPixelsPerUnit = 200.0f;
const Color playerColor = Color::FromBytes(0x5A, 0xB8, 0xFF);
const Color outlineColor = Color::FromBytes(0x10, 0x12, 0x24);

GameArchitecture::GameManager& BuildServices(World& world, const SceneOptions& options) {
    SceneObject& arch = world.CreateObject("GameManager");
    arch.Add<GameArchitecture::GameArch>();
    auto& manager = arch.Add<GameArchitecture::GameManager>();
    manager.DontDestroy = true;
    // Whichever scene made the manager that lives on, a run asks it whether to debug.
    manager.debugMode = options.debugMode;
    manager.colors = NamedColors::Table();

    auto& audio = world.CreateObject("AudioManager").Add<GameArchitecture::AudioManager>();
    audio.sounds = SoundCatalogue::Sounds();
    audio.dontDestroy = true;

    SceneObject& musicObject = world.CreateObject("MusicManager");
    auto& music = musicObject.Add<MusicManager>();
    music.musics = MusicTracks::Tracks();
    music.dontDestroy = true;
    musicObject.Add<SoundManager>();

    world.CreateObject("MultiLang").Add<MultiLang>().defaultLang = "English";
    return manager;
}

SceneObject& BuildCamera(World& world) {
    SceneObject& object = world.CreateObject("Main Camera");
    engine::CameraDef def;
    def.orthographicSize = cameraHalfHeight;
    // The field sits in a deep shade of the menu's theme, so the run reads as the same game.
    def.backgroundColor = ThemePalette::Stored().backdrop;
    def.main = true;
    object.Add<engine::Camera>(def);
    object.transform.SetPosition({0.0f, 0.0f, -10.0f});
    return object;
}

SceneObject& BuildBorders(World& world, SceneObject& field) {
    // The frame sits just inside the screen edges the player is kept within.
    const float halfWidth = cameraHalfHeight * engine::Screen::Width() /
                            static_cast<float>(std::max(1, engine::Screen::Height()));
    const int width = static_cast<int>(2.0f * halfWidth * 100.0f) - 16;
    const int height = static_cast<int>(2.0f * cameraHalfHeight * 100.0f) - 16;
    SceneObject& borders = world.CreateObject("Borders", &field);
    engine::SpriteRendererDef def;
    def.sprite = engine::SpriteArt::BoxOutline(width, height, 48.0f, 10.0f);
    def.color = ThemePalette::Stored().cream;
    def.color.a = 0.85f;
    def.sortingOrder = 50;
    borders.Add<engine::SpriteRenderer>(def);
    borders.Add<engine::Animator>(GameSceneAnimations::Borders());
    return borders;
}

engine::Template PlayerBurst() {
    return engine::Template("PlayerBurst", [](World& world) -> SceneObject& {
        SceneObject& burst = world.CreateObject("PlayerBurst");
        engine::ParticleSystemDef def;
        def.duration = 1.0f;
        def.looping = false;
        def.rateOverTime = 0.0f;
        def.bursts = {{0.0f, 48}};
        def.startLifetime = {0.4f, 0.9f};
        def.startSpeed = {1.5f, 4.5f};
        def.startSize = {0.1f, 0.28f};
        def.sizeAtDeath = 0.0f;
        // The pieces are the colour the player wears.
        def.startColor = playerColor;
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

void AddSprite(World& world, SceneObject& parent, const char* name, const engine::Sprite& sprite,
               const Color& color, int order) {
    engine::SpriteRendererDef def;
    def.sprite = sprite;
    def.color = color;
    def.sortingOrder = order;
    world.CreateObject(name, &parent).Add<engine::SpriteRenderer>(def);
}

SceneObject& BuildPlayer(World& world, const SceneOptions& options) {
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
    const int diameter = static_cast<int>(2.0f * playerRadius * fieldPixelsPerUnit);
    engine::SpriteRendererDef look;
    look.sprite = engine::SpriteArt::Circle(diameter, fieldPixelsPerUnit);
    look.color = playerColor;
    look.sortingOrder = 200;
    player.Add<engine::SpriteRenderer>(look);
    AddSprite(world, player, "Outline", HazardContent::PlayerRim(), Color(), 201);
    AddSprite(world, player, "Face",
              engine::SpriteArt::Face(engine::FaceStyle::Happy, diameter - 30, outlineColor,
                                      fieldPixelsPerUnit),
              Color{}, 202);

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
    script.moveSpeed = 4.0f;
    script.deadShakeTime = 0.5f;
    script.inEditor = options.useDevelopmentAxes;
    player.Add<PlayerMovementScript>();
    player.Add<PlayerCollisionScript>();
    return player;
}

}  // namespace

void GameScene::BuildServices(World& world, const SceneOptions& options) {
    // The scene-local builder above (found through the unnamed namespace).
    tiltstreak::BuildServices(world, options);
}

void GameScene::Build(World& world, const SceneOptions& options) {
    GameArchitecture::GameManager& manager = tiltstreak::BuildServices(world, options);
    // A hit flashes the warning red of the stored theme. The game manager that survives scene
    // loads keeps the colours of the scene that made it, so it hears of the theme too.
    const Color warning = ThemePalette::Stored().warning;
    for (GameArchitecture::GameManager* holder :
         {&manager, GameArchitecture::GameManager::Instance.get()}) {
        if (holder != nullptr)
            NamedColors::Set(holder->colors, "warning", warning);
    }
    SceneObject& camera = BuildCamera(world);
    SceneObject& field = world.CreateObject("Field");
    SceneObject& borders = BuildBorders(world, field);
    SceneObject& player = BuildPlayer(world, options);
    GameSceneUi::Parts ui = GameSceneUi::Build(world, options.steerKey);
    manager.debugPanel = ui.debugPanel;

    auto& health = world.CreateObject("HealthManager").Add<HealthManager>();
    health.bars = ui.healthBars;

    auto& game = world.CreateObject("Game").Add<Game>();
    game.scoreText = ui.scoreText;
    game.highScoreText = ui.highScoreText;
    game.doubleCoinText = ui.doubleCoinText;
    game.summaryText = ui.summaryText;
    game.diePanel = ui.diePanel;
    game.tutorial = ui.tutorial;
    game.borders = borders;
    game.countdown = ui.countdown;
    game.pauseButton = ui.pauseButton->Get<engine::Button>();
    world.CreateObject("PauseShortcut").Add<PauseShortcut>().pausePanel = ui.pausePanel;

    GameSceneHandles handles;
    handles.mainCamera = camera;
    handles.canvasRoot = ui.canvasRoot;
    handles.hudRoot = ui.hudRoot;
    handles.player = player;
    handles.game = game;
    handles.fieldRoot = field;
    AddHazardsToGameScene(world, handles);
    GameSceneShopAds::Add(world, handles, ui);
    GameSceneControls::Add(world, handles, ui);
}

}  // namespace tiltstreak
