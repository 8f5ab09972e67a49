/*
 * Lays out the coin balance as a pill hung from the canvas's top-right corner, with a gold disc on
 * the left and a label beside it that gets no text here, since GText fills it.
 */
#include "game/scenes/menu/CoinBar.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/tables/MenuColors.h"
#include "game/shop/GText.h"

namespace tiltstreak {

using W = Widgets;

void CoinBar::Build(engine::World& world, engine::SceneObject& canvas) {
    // The pivot is the pill's centre, so these offsets leave 190 - 150 = 40 units to the right
    // edge and 80 - 48 = 32 to the top.
    engine::SceneObject& bar =
        W::Element(world, canvas, "CoinBar",
                   {.size = {300, 96}, .position = {-190, -80}, .anchor = W::topRight});
    bar.Add<engine::Image>(W::RoundedBox({300, 96}, 48), menucolors::card);
    W::Picture(world, bar, "Coin", {.size = {60, 60}, .position = {-100, 0}},
               {.sprite = W::Disc(), .color = menucolors::gold});
    engine::RichText& label =
        W::Label(world, bar, "Coins", {.size = {200, 80}, .position = {30, 0}},
                 {.fontSize = 46, .color = menucolors::ink});
    label.Object().Add<GText>();
}

}  // namespace tiltstreak
