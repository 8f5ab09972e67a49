#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/desktop/SoftwareBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/run/HazardTemplates.h"
#include "support/GameWorld.h"

namespace {

// The drawn pixel at the centre of the HUD element named `name`.
engine::Color PixelOf(testing_support::GameWorld& game, const std::string& name) {
    auto* image = dynamic_cast<engine::SoftwareBackend*>(&game.Engine().Render().Backend());
    EXPECT_NE(image, nullptr);
    const engine::Vector2 centre =
        game.World().Find(name)->Get<engine::RectTransform>()->ScreenCenter();
    return image->PixelAt(static_cast<int>(centre.x),
                          engine::Screen::Height() - 1 - static_cast<int>(centre.y));
}

}  // namespace

// Whatever flies over the health bars or the pause button is drawn under them and does not show
// through them: the player must read them at every moment of a run. (The score is a bare label,
// so the field shows between its strokes.)
TEST(HudLayer, TheHudIsDrawnOverEverythingOnTheField) {
    tiltstreak::GameEngineDef def;
    def.video = tiltstreak::GameEngineDef::Video::Software;
    testing_support::GameWorld game(def);
    game.Load(1);
    game.Frames(40);
    for (const char* name : {"PauseButton", "Bar1"}) {
        SCOPED_TRACE(name);
        const engine::Color clear = PixelOf(game, name);
        const engine::Vector2 centre =
            game.World().Find(name)->Get<engine::RectTransform>()->ScreenCenter();
        const engine::Vector3 at =
            engine::Camera::Main()->ScreenToWorldPoint({centre.x, centre.y, 0.0f});
        engine::SceneObject& enemy =
            engine::Instantiate(tiltstreak::HazardTemplates::BigEnemy(), {at.x, at.y, 0.0f},
                                engine::Quaternion::Identity());
        game.Frames(1);
        EXPECT_EQ(PixelOf(game, name), clear);
        engine::Destroy(enemy);
        game.Frames(1);
    }
}
