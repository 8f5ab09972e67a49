/*
 * Creates the streak's timer slider, its counting label, the sparks and the StreakSystem that
 * receives them. PopController supplies the show, bump and hide motion for both HUD elements, each
 * with its own trigger names. The slider and label belong to the HUD root, while the sparks and
 * the system are children of the field. The system is made last because it takes references to the
 * other pieces, and StreakSlider is given the same particles along with the fill's rectangle.
 */
#include "game/scenes/run/Streak.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "game/content/HazardContent.h"
#include "game/gameplay/StreakSlider.h"
#include "game/gameplay/StreakSystem.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using W = Widgets;

namespace {

// Hidden until one of `showTriggers` (from a state), pops in; `hideTrigger` shrinks it away.
std::shared_ptr<const engine::AnimatorController> PopController(
    const std::vector<std::pair<std::string, std::string>>& showTriggers,
    const std::string& bumpTrigger, const std::string& hideTrigger) {
    // The four clips agree at their ends: "show" and "bump" finish at full size, where "bump" and
    // "hide" begin, and "hide" finishes at zero, where "show" begins. Keep these values matched,
    // or a change of state will jump.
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
    // Showing is possible only from the states listed. Nothing leads from "hide" back to "hidden",
    // so an element that has shrunk away stays in "hide"; callers therefore list both states, or
    // the element could appear only once.
    for (const auto& [from, trigger] : showTriggers)
        builder.From(from).To("show").OnTrigger(trigger);
    // An empty name adds no transition, which leaves "bump" unreachable for an element that should
    // not react to each step.
    if (!bumpTrigger.empty())
        builder.AnyState().To("bump").OnTrigger(bumpTrigger);
    // The hide clip begins at full size, so re-entering it on a repeated trigger would flash the
    // element back; refusing the self transition prevents that.
    builder.AnyState().To("hide").OnTrigger(hideTrigger).CanTransitionToSelf(false);
    return builder.Build();
}

}  // namespace

void Streak::Build(engine::World& world, const Hud& hud, SceneObject& field) {
    SceneObject& sliderObject =
        W::Element(world, *hud.root, "StreakSlider",
                   {.size = {560, 34}, .position = {0, -330}, .anchor = W::top});
    sliderObject.Add<engine::Image>(Color(0.0f, 0.0f, 0.0f, 0.35f));
    // Both anchors lie on the left edge and the width is zero, so the fill starts empty but spans
    // the full height of the slider.
    SceneObject& fillObject = world.CreateObject("Fill", &sliderObject);
    // The pivot on the fill's right end: the sparks sit where the time runs out.
    auto& fillRect = fillObject.Add<engine::RectTransform>(engine::RectTransformDef{
        .anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {1, 0.5f}, .sizeDelta = {0, 0}});
    auto& fill = fillObject.Add<engine::Image>(HazardContent::enemyColor);
    auto& slider = sliderObject.Add<engine::Slider>(engine::Ref<engine::Image>(fill));
    // Static, so building the scene again reuses the controller. The label has its own further
    // down because its triggers differ and it also bumps.
    static const auto sliderController =
        PopController({{"hidden", "start"}, {"hide", "start"}}, "", "end");
    sliderObject.Add<engine::Animator>(sliderController);

    // Sits 90 units below the slider's position and shares its colour, so the two read as one
    // display.
    SceneObject& textObject =
        W::Element(world, *hud.root, "StreakText",
                   {.size = {400, 110}, .position = {0, -420}, .anchor = W::top});
    auto& text = textObject.Add<engine::RichText>(engine::RichTextDef{
        .fontSize = 84,
        .color = HazardContent::enemyColor,
        .bold = true,
        .horizontal = engine::HorizontalAlignment::Center,
        .vertical = engine::VerticalAlignment::Middle,
    });
    // Green on a light theme needs the score's dark edge to read at a glance.
    textObject.Add<engine::Outline>().effectDistance = {0.0f, -5.0f};
    static const auto textController =
        PopController({{"hidden", "enable"}, {"hide", "enable"}}, "streak", "disable");
    textObject.Add<engine::Animator>(textController);

    // These particles live on the field and not in the HUD, so they have to be moved to the
    // slider's end; StreakSlider below gets both the particles and the rectangle for that.
    SceneObject& sparks = world.CreateObject("StreakSliderPS", &field);
    engine::ParticleSystemDef def;
    // Stays silent until started, since there is no streak when the scene opens; once playing it
    // gives off 40 sparks a second.
    def.playOnAwake = false;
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

    SceneObject& system = world.CreateObject("StreakSystem", &field);
    // Everything assigned below was created above, so this block has to stay after the slider,
    // label and sparks.
    StreakSystem& streak = system.Add<StreakSystem>();
    streak.minPitch = 1.0f;
    streak.maxPitch = 2.0f;
    streak.streakSlider = slider;
    streak.streakText = text;
    streak.streakSliderPS = particles;
    streak.streakTimer = 2.5f;
    StreakSlider& follow = system.Add<StreakSlider>();
    follow.streakSliderPS = particles;
    // The rectangle's pivot is at the fill's right end, so its position is already the point where
    // the sparks belong. Moving the pivot would shift them.
    follow.psRect = fillRect;
}

}  // namespace tiltstreak
