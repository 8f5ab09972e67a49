/*
 * Builds the scenery of a run under one root object: an outline fitted to the screen, and a
 * platform made of a shadow, a disc, a rim and six turning studs. Build makes the root first,
 * since both helpers parent their objects to it, and passes the outline to the run controller.
 * Colours are read from the stored theme while building.
 */
#include "game/scenes/run/Field.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/core/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/HazardContent.h"
#include "game/gameplay/Game.h"
#include "game/player/PlatformRotateScript.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using engine::AnimationClip;
using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using engine::World;

namespace {

Vector3 Uniform(float s) {
    return {s, s, 1.0f};
}

// "disappear": the frame grows and fades out in 0.6 s.
std::shared_ptr<const engine::AnimatorController> BordersAnimation() {
    // The controller is built on the first call and the same one is returned from then on.
    static const auto controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("shown").Clip(AnimationClip("borders_shown")
                                  .Scale("", {{0.0f, Uniform(1.0f)}})
                                  .Alpha("", {{0.0f, 1.0f}}));
        b.State("disappear")
            .Clip(AnimationClip("borders_disappear")
                      .Scale("", {{0.0f, Uniform(1.0f)}, {0.6f, Uniform(1.15f)}})
                      .Alpha("", {{0.0f, 1.0f}, {0.6f, 0.0f}}));
        // No transition leads out of "disappear", so the frame stays at alpha 0 once it has faded.
        b.From("shown").To("disappear").OnTrigger("disappear");
        return b.Build();
    }();
    return controller;
}

// Half the visible width follows from the fixed half height and the screen's aspect; std::max
// keeps a reported height of 0 from causing a division by zero.
SceneObject& BuildBorders(World& world, SceneObject& field) {
    // The frame sits just inside the screen edges the player is kept within.
    const float halfWidth = Field::cameraHalfHeight * engine::Screen::Width() /
                            static_cast<float>(std::max(1, engine::Screen::Height()));
    // The outline takes 100 pixels per world unit, less 16 in each direction. On a 1080 x 1920
    // screen halfWidth is 2.8125, so the width is 562 - 16 = 546 and the height 1000 - 16 = 984.
    const int width = static_cast<int>(2.0f * halfWidth * 100.0f) - 16;
    const int height = static_cast<int>(2.0f * Field::cameraHalfHeight * 100.0f) - 16;
    SceneObject& borders = world.CreateObject("Borders", &field);
    engine::SpriteRendererDef def;
    def.sprite = engine::SpriteArt::BoxOutline(width, height, 48.0f, 10.0f);
    def.color = ThemePalette::Stored().cream;
    def.color.a = 0.85f;
    def.sortingOrder = 50;
    borders.Add<engine::SpriteRenderer>(def);
    borders.Add<engine::Animator>(BordersAnimation());
    return borders;
}

// Sorting orders -9 to -6 stack shadow, disc, rim and studs in that order, all below the hazards,
// whose orders start at 1. The shadow is a sibling of the platform, so the platform's 2.2 scale
// does not multiply its own.
void BuildPlatform(World& world, SceneObject& field) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject& shadow = world.CreateObject("PlatformShadow", &field);
    shadow.transform.SetPosition({0.12f, -0.3f, 0.0f});
    shadow.transform.SetLocalScale({22.0f, 44.0f, 1.0f});
    HazardTemplates::AddSprite(shadow, HazardContent::Shadow(), Color(0.0f, 0.0f, 0.0f, 0.25f), -9);

    SceneObject& platform = world.CreateObject("Platform", &field);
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
        // Six steps of 60 degrees, in radians, close the circle: stud 1 sits at (0.5, 0.87). The
        // radius of 1 is in the platform's local units, which its scale turns into 2.2.
        const float angle = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
        stud.transform.SetLocalPosition(
            {engine::Mathf::Cos(angle) * 1.0f, engine::Mathf::Sin(angle) * 1.0f, 0.0f});
        stud.transform.SetLocalScale({0.035f, 0.035f, 1.0f});
        HazardTemplates::AddSprite(stud, HazardContent::Disc(), palette.stud, -6);
    }
    studs.Add<PlatformRotateScript>();
}

}  // namespace

SceneObject& Field::Build(World& world, Game& game) {
    SceneObject& field = world.CreateObject("Field");
    game.borders = BuildBorders(world, field);
    BuildPlatform(world, field);
    return field;
}

}  // namespace tiltstreak
