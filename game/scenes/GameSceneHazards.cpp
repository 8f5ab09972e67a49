/*
 * Fills the play field and HUD of a game scene: platform, player shadow, launchers, streak display
 * and camera beat. The helpers work from the shared scene handles, so the objects these point to
 * must be built first; they create child objects, set their tuning values and wire them to one
 * another. Results flow back by assignment: the launcher manager goes into the game and the shadow
 * into the player's script. Sorting orders stack the pictures, from the platform's shadow at -9 up
 * to the streak sparks at 20.
 */
#include "game/scenes/GameSceneHazards.h"

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/core/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/content/HazardContent.h"
#include "game/effects/DynamicBackground.h"
#include "game/effects/DynamicCamera.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSlider.h"
#include "game/gameplay/StreakSystem.h"
#include "game/hazards/Launcher.h"
#include "game/hazards/LauncherManager.h"
#include "game/player/PlatformRotateScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/PlayerShadow.h"
#include "game/player/Shadow.h"
#include "game/scenes/GameSceneHandles.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using W = Widgets;

struct LauncherSpot {
    Vector2 position;
    // Degrees, counter-clockwise from world x: the middle of the aim and its spread either way.
    float aim;
    float spread;
};

// Around the portrait field (about 5.6 by 10 world units), each aiming across it.
const LauncherSpot launcherSpots[] = {
    {{-3.4f, 3.6f}, -46.0f, 18.0f}, {{3.4f, 3.6f}, -134.0f, 18.0f}, {{-3.4f, -3.6f}, 46.0f, 18.0f},
    {{3.4f, -3.6f}, 134.0f, 18.0f}, {{-3.6f, 0.0f}, 0.0f, 22.0f},   {{3.6f, 0.0f}, 180.0f, 22.0f},
    {{0.0f, 5.6f}, -90.0f, 20.0f},  {{0.0f, -5.6f}, 90.0f, 20.0f},
};

// Rhythms; most speed up as they go (the pauses b 0.4, c 0.3, d 0.2, e 0.1 s shrink).
const std::vector<std::string> launchSamples = {
    "abab", "aab", "abbabbab", "acacac", "abacadae", "aabaab", "adadadad", "abacadaeaeae",
};

void AddLaunchMachine(engine::World& world, GameSceneHandles& handles) {
    SceneObject& machine = world.CreateObject("LaunchMachine", handles.fieldRoot.get());
    for (const LauncherSpot& spot : launcherSpots) {
        SceneObject& child = world.CreateObject("Launcher", &machine);
        child.transform.SetPosition(spot.position);
        HazardTemplates::AddSprite(child, HazardContent::Disc(), Color(1.0f, 1.0f, 1.0f, 0.3f), 0)
            .GetTransform()
            .SetLocalScale({0.2f, 0.2f, 1.0f});
        Launcher& launcher = child.Add<Launcher>();
        launcher.minSpeed = 70.0f;
        launcher.maxSpeed = 130.0f;
        // The first spot, at the upper left, aims at -46 with a spread of 18, which gives -64 to
        // -28: down and to the right, across the centre.
        launcher.minRotation = spot.aim - spot.spread;
        launcher.maxRotation = spot.aim + spot.spread;
    }
    LauncherManager& manager = machine.Add<LauncherManager>();
    manager.objects = {
        {"Blaster", HazardTemplates::Blaster(), 3},
        {"Bait", HazardTemplates::Bait(), 3},
        {"Enemy", HazardTemplates::Enemy(), 6},
        {"BigEnemy", HazardTemplates::BigEnemy(), 2},
    };
    manager.samples = launchSamples;
    // The game reaches the launchers through this link; without a game the machine is still built
    // but left unlinked.
    if (handles.game)
        handles.game->launcherManager = manager;
}

void AddPlatform(engine::World& world, GameSceneHandles& handles) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject& shadow = world.CreateObject("PlatformShadow", handles.fieldRoot.get());
    shadow.transform.SetPosition({0.12f, -0.3f, 0.0f});
    shadow.transform.SetLocalScale({22.0f, 44.0f, 1.0f});
    HazardTemplates::AddSprite(shadow, HazardContent::Shadow(), Color(0.0f, 0.0f, 0.0f, 0.25f), -9);

    SceneObject& platform = world.CreateObject("Platform", handles.fieldRoot.get());
    // The rim and the studs are children and take on this scale: a stud at distance 1 sits 2.2
    // units from the centre.
    platform.transform.SetLocalScale({2.2f, 2.2f, 1.0f});
    HazardTemplates::AddSprite(platform, HazardContent::Disc(), palette.platform, -8);
    HazardTemplates::AddSprite(world.CreateObject("Rim", &platform), HazardContent::Ring(),
                               palette.rim, -7);
    // Only the studs turn: the disc and the rim look the same at any angle, and a straight
    // picture is far cheaper to draw than a turned one.
    SceneObject& studs = world.CreateObject("Studs", &platform);
    // Studs around the rim make the turning visible.
    for (int i = 0; i < 6; ++i) {
        SceneObject& stud = world.CreateObject("Stud", &studs);
        // Six studs 60 degrees apart, turned into radians: i = 2 is 120 degrees, which puts the
        // stud at about (-0.5, 0.87).
        const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
        stud.transform.SetLocalPosition(
            {engine::Mathf::Cos(angle) * 1.0f, engine::Mathf::Sin(angle) * 1.0f, 0.0f});
        stud.transform.SetLocalScale({0.035f, 0.035f, 1.0f});
        HazardTemplates::AddSprite(stud, HazardContent::Disc(), palette.stud, -6);
    }
    studs.Add<PlatformRotateScript>();
}

void AddPlayerShadow(engine::World& world, GameSceneHandles& handles) {
    SceneObject& object = world.CreateObject("PlayerShadow", handles.fieldRoot.get());
    // Tinted by the player's colour when the run starts: a darker shade of the body beside it.
    HazardTemplates::AddSprite(object, HazardContent::PlayerShadow(), Color(), 3);
    PlayerShadow& shadow = object.Add<PlayerShadow>();
    shadow.minScale = 0.7f;
    Shadow& trail = object.Add<Shadow>();
    trail.target = handles.player;
    trail.moveSpeed = 0.35f;
    if (handles.player) {
        // Has to be set before GameSceneShopAds dresses the player, which reads this link to find
        // the shadow's renderer.
        if (auto* script = handles.player->Get<PlayerScript>())
            script->playerShadow = shadow;
        // Starts at the player's place, so the shadow does not begin the run away from its target.
        object.transform.SetPosition(handles.player->transform.Position());
    }
}

// Hidden until "start", pops in; "end" shrinks it away.
std::shared_ptr<const engine::AnimatorController> PopController(
    const std::vector<std::pair<std::string, std::string>>& showTriggers,
    const std::string& bumpTrigger, const std::string& hideTrigger) {
    // The first state holds scale 0, so the element exists but is unseen until a show trigger
    // comes.
    engine::AnimationClip hidden("hidden");
    hidden.Scale("", {{0.0f, {0.0f, 0.0f, 1.0f}}});
    engine::AnimationClip show("show");
    show.Scale("",
               {{0.0f, {0.0f, 0.0f, 1.0f}}, {0.12f, {1.2f, 1.2f, 1.0f}}, {0.2f, Vector3::One()}});
    engine::AnimationClip bump("bump");
    bump.Scale("", {{0.0f, Vector3::One()}, {0.07f, {1.3f, 1.3f, 1.0f}}, {0.18f, Vector3::One()}});
    engine::AnimationClip hide("hide");
    hide.Scale("", {{0.0f, Vector3::One()}, {0.2f, {0.0f, 0.0f, 1.0f}}});
    engine::AnimatorControllerBuilder builder;
    builder.State("hidden").Clip(hidden);
    builder.State("show").Clip(show);
    builder.State("bump").Clip(bump);
    builder.State("hide").Clip(hide);
    // Showing starts just from the listed states. Both callers list hide as well as hidden,
    // because hide never returns to hidden: after "start", "end", "start" the third trigger has to
    // leave from hide.
    for (const auto& [from, trigger] : showTriggers)
        builder.From(from).To("show").OnTrigger(trigger);
    // An empty name means no bump transition, as for the slider; the bump state then exists but
    // cannot be reached.
    if (!bumpTrigger.empty())
        builder.AnyState().To("bump").OnTrigger(bumpTrigger);
    // Self transitions are off, so a second hide trigger does not jump the element back to full
    // size to shrink again.
    builder.AnyState().To("hide").OnTrigger(hideTrigger).CanTransitionToSelf(false);
    return builder.Build();
}

void AddStreak(engine::World& world, GameSceneHandles& handles) {
    SceneObject* hud = handles.hudRoot.get();

    SceneObject& sliderObject = W::Element(
        world, *hud, "StreakSlider", {.size = {560, 34}, .position = {0, -330}, .anchor = W::top});
    sliderObject.Add<engine::Image>(Color(0.0f, 0.0f, 0.0f, 0.35f));
    SceneObject& fillObject = world.CreateObject("Fill", &sliderObject);
    // The pivot on the fill's right end: the sparks sit where the time runs out.
    auto& fillRect = fillObject.Add<engine::RectTransform>(engine::RectTransformDef{
        .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {1, 0.5f}, .sizeDelta = {0, 0}});
    auto& fill = fillObject.Add<engine::Image>(HazardContent::enemyColor);
    auto& slider = sliderObject.Add<engine::Slider>(engine::Ref<engine::Image>(fill));
    // Static, so a game scene built again reuses the controller made for the first one.
    static const auto sliderController =
        PopController({{"hidden", "start"}, {"hide", "start"}}, "", "end");
    sliderObject.Add<engine::Animator>(sliderController);

    SceneObject& textObject = W::Element(
        world, *hud, "StreakText", {.size = {400, 110}, .position = {0, -420}, .anchor = W::top});
    auto& text = textObject.Add<engine::RichText>(engine::RichTextDef{
        .fontSize = 84,
        .color = HazardContent::enemyColor,
        .bold = true,
        .horizontal = engine::HorizontalAlignment::Center,
        .vertical = engine::VerticalAlignment::Middle,
    });
    // Green on a light theme needs the score's dark edge to read at a glance.
    textObject.Add<engine::Outline>().effectDistance = {0.0f, -5.0f};
    // The label answers to "enable" and "disable" where the slider uses "start" and "end". Bump
    // ends at full size and has no exit of its own, so after "streak" the label stays shown until
    // "disable".
    static const auto textController =
        PopController({{"hidden", "enable"}, {"hide", "enable"}}, "streak", "disable");
    textObject.Add<engine::Animator>(textController);

    SceneObject& sparks = world.CreateObject("StreakSliderPS", handles.fieldRoot.get());
    engine::ParticleSystemDef def;
    // No sparks when the scene opens; they wait for an explicit start.
    def.playOnAwake = false;
    // With lives of at most 0.7 s, 40 a second keeps no more than about 28 sparks alive at once.
    def.rateOverTime = 40.0f;
    def.startLifetime = {0.3f, 0.7f};
    def.startSpeed = {0.5f, 1.5f};
    def.startSize = {0.05f, 0.12f};
    def.startColor = HazardContent::enemyColor;
    def.sizeAtDeath = 0.0f;
    def.shapeRadius = 0.15f;
    def.sortingOrder = 20;
    // Pinned to the slider on screen, which the camera shake does not move.
    def.localSpace = true;
    auto& particles = sparks.Add<engine::ParticleSystem>(def);

    SceneObject& system = world.CreateObject("StreakSystem", handles.fieldRoot.get());
    StreakSystem& streak = system.Add<StreakSystem>();
    streak.minPitch = 1.0f;
    streak.maxPitch = 2.0f;
    streak.streakSlider = slider;
    streak.streakText = text;
    streak.streakSliderPS = particles;
    streak.streakTimer = 2.5f;
    // Both scripts share this object and the same particle system; this one is also given the
    // fill's rect, whose right end marks the time left.
    StreakSlider& follow = system.Add<StreakSlider>();
    follow.streakSliderPS = particles;
    follow.psRect = fillRect;
}

void AddCameraEffects(engine::World& world, GameSceneHandles& handles) {
    // A scene without a main camera just goes without the flash, the ring and the beat.
    SceneObject* cam = handles.mainCamera.get();
    if (cam == nullptr)
        return;
    cam->Add<DynamicBackground>();

    SceneObject& ring = world.CreateObject("BeatRing", cam);
    ring.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Size and alpha here equal the beat clip's last keys, so the rest state, which has no clip,
    // follows the end of a beat without a jump.
    ring.transform.SetLocalScale({2.6f, 2.6f, 1.0f});
    HazardTemplates::AddSprite(ring, HazardContent::Ring(), Color(1.0f, 1.0f, 1.0f, 0.15f), -5);
    engine::AnimationClip beat("beat");
    // The animator sits on the camera, so the path must match the ring object's name. Each beat
    // snaps the ring from 2.6 to 2.9 and from alpha 0.15 to 0.55, then lets both settle in 0.3 s.
    beat.Scale("BeatRing", {{0.0f, {2.9f, 2.9f, 1.0f}}, {0.3f, {2.6f, 2.6f, 1.0f}}})
        .Alpha("BeatRing", {{0.0f, 0.55f}, {0.3f, 0.15f}});
    engine::AnimatorControllerBuilder builder;
    builder.State("rest");
    builder.State("beat").Clip(beat);
    builder.AnyState().To("beat").OnTrigger("beat");
    builder.From("beat").To("rest").AtExitTime(1.0f);
    static const auto controller = builder.Build();
    cam->Add<engine::Animator>(controller);
    // The beat that never waits for a stored music level: a first run has none stored, and its
    // music still plays at the default level.
    DynamicCamera& beatCamera = cam->Add<DynamicCamera>();
    // A beat every 0.5 s (60 / 120) is longer than the 0.3 s clip, so the ring settles before the
    // next one.
    beatCamera.bpm = 120;
}

}  // namespace

// Call once per scene, after the handles are filled: the links to player, game and camera are made
// now, and one that is null is not made up for later.
void AddHazardsToGameScene(engine::World& world, GameSceneHandles& handles) {
    AddPlatform(world, handles);
    AddPlayerShadow(world, handles);
    AddLaunchMachine(world, handles);
    AddStreak(world, handles);
    AddCameraEffects(world, handles);
}

}  // namespace tiltstreak
