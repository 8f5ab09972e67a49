/*
 * Lays out the replay bar on the canvas, beside the HUD object and not inside it, then hands
 * ReplayControls the two rectangles and the speed label it works with.
 */
#include "game/scenes/run/ReplayBar.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/replay/ReplayControls.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using W = Widgets;

namespace {

// A key is just a filled shape; a corner radius of half its height gives it fully round ends.
engine::SceneObject& Key(engine::World& world, engine::SceneObject& bar, const char* name,
                         engine::Vector2 position, engine::Vector2 size,
                         const engine::Color& fill) {
    engine::SceneObject& key = W::Element(world, bar, name, {.size = size, .position = position});
    key.Add<engine::Image>(W::RoundedBox(size, size.y / 2.0f), fill);
    return key;
}

}  // namespace

void ReplayBar::Build(engine::World& world, const Hud& hud) {
    const ThemePalette palette = ThemePalette::Stored();
    // Measured from the middle of the 1920 high canvas, the bar reaches down to -860 - 75 = -935,
    // which is 25 above the bottom edge at -960.
    engine::SceneObject& bar =
        W::Element(world, *hud.canvas, "ReplayBar", {.size = {1000, 150}, .position = {0, -860}});
    bar.Add<engine::Image>(W::RoundedBox({1000, 150}, 75.0f), engine::Color{0, 0, 0, 0.55f});
    W::Caption(world, bar, "Watching", {.size = {380, 100}, .position = {-280, 0}},
               "replay_watching", {.fontSize = 52, .color = palette.cream, .bold = true});
    // Across the bar's -500 to 500, the caption takes -470 to -90, this key -10 to 190 and the
    // leave key 210 to 470. Widening one means moving its neighbour.
    engine::SceneObject& speed = Key(world, bar, "ReplaySpeed", {90, 0}, {200, 110}, palette.cream);
    engine::RichText& speedLabel =
        W::Label(world, speed, "Caption", {.size = {180, 100}},
                 {.text = "1x", .fontSize = 52, .color = palette.ink, .bold = true});
    engine::SceneObject& leave =
        Key(world, bar, "ReplayLeave", {340, 0}, {260, 110}, palette.cream);
    W::Caption(world, leave, "Caption", {.size = {230, 100}}, "replay_leave",
               {.fontSize = 46, .color = palette.ink, .bold = true});
    auto& controls = bar.Add<ReplayControls>();
    controls.speedButton = speed.Get<engine::RectTransform>();
    controls.speedLabel = speedLabel;
    controls.leaveButton = leave.Get<engine::RectTransform>();
}

}  // namespace tiltstreak
