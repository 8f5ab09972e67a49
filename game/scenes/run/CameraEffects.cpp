#include "game/scenes/run/CameraEffects.h"

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "game/content/HazardContent.h"
#include "game/core/GameManager.h"
#include "game/effects/DynamicBackground.h"
#include "game/effects/DynamicCamera.h"
#include "game/scenes/run/Field.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/NamedColors.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;

namespace {

// A hit flashes the warning red of the stored theme. The game manager that survives scene loads
// keeps the colours of the scene that made it, so it hears of the theme too.
void UseThemeWarning(GameArchitecture::GameManager& manager) {
    const Color warning = ThemePalette::Stored().warning;
    for (GameArchitecture::GameManager* holder :
         {&manager, GameArchitecture::GameManager::Instance.get()}) {
        if (holder != nullptr)
            NamedColors::Set(holder->colors, "warning", warning);
    }
}

void AddBeatRing(engine::World& world, SceneObject& camera) {
    SceneObject& ring = world.CreateObject("BeatRing", &camera);
    ring.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    ring.transform.SetLocalScale({2.6f, 2.6f, 1.0f});
    HazardTemplates::AddSprite(ring, HazardContent::Ring(), Color(1.0f, 1.0f, 1.0f, 0.15f), -5);
    engine::AnimationClip beat("beat");
    beat.Scale("BeatRing", {{0.0f, {2.9f, 2.9f, 1.0f}}, {0.3f, {2.6f, 2.6f, 1.0f}}})
        .Alpha("BeatRing", {{0.0f, 0.55f}, {0.3f, 0.15f}});
    engine::AnimatorControllerBuilder builder;
    builder.State("rest");
    builder.State("beat").Clip(beat);
    builder.AnyState().To("beat").OnTrigger("beat");
    builder.From("beat").To("rest").AtExitTime(1.0f);
    static const auto controller = builder.Build();
    camera.Add<engine::Animator>(controller);
}

}  // namespace

SceneObject& CameraEffects::Build(engine::World& world, GameArchitecture::GameManager& manager) {
    UseThemeWarning(manager);
    SceneObject& camera = world.CreateObject("Main Camera");
    engine::CameraDef def;
    def.orthographicSize = Field::cameraHalfHeight;
    // The field sits in a deep shade of the menu's theme, so the run reads as the same game.
    def.backgroundColor = ThemePalette::Stored().backdrop;
    def.main = true;
    camera.Add<engine::Camera>(def);
    camera.transform.SetPosition({0.0f, 0.0f, -10.0f});
    camera.Add<DynamicBackground>();
    AddBeatRing(world, camera);
    // The beat that never waits for a stored music level: a first run has none stored, and its
    // music still plays at the default level.
    DynamicCamera& beatCamera = camera.Add<DynamicCamera>();
    beatCamera.bpm = 120;
    return camera;
}

}  // namespace tiltstreak
