#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/render/desktop/SoftwareBackend.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/shop/ItemHolder.h"
#include "game/shop/PlayerStyling.h"
#include "support/GameWorld.h"

using namespace tiltstreak;

TEST(PlayerStyling, TheRunsPlayerWearsTheStoredColourFaceAndStyling) {
    struct Case {
        const char* color;
        const char* face;
        const char* styling;
        // 1: shows the face item, 0: face switched off, -1: keeps the scene's face.
        int faceShown;
    };
    const Case cases[] = {
        {"Grape", "Wink", "Crown", 1},
        {"Snow", "Blank", "Halo", 0},
        {"Mint", "NoSuchFace", "Cap", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        testing_support::GameWorld game;
        game.Settings().SetString("PlayerColor", c.color);
        game.Settings().SetString("PlayerFace", c.face);
        game.Settings().SetString("PlayerStyling", c.styling);
        game.Load(1);
        engine::SceneObject* player = game.World().FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        PlayerStyling* styling = player->Get<PlayerStyling>();
        ASSERT_NE(styling, nullptr);
        ASSERT_TRUE(styling->body && styling->face && styling->styling);
        const engine::Sprite sceneFace = styling->face->GetSprite();
        game.Frames(2);

        const engine::Color color = GameArchitecture::GameManager::Instance->GetColor(c.color);
        EXPECT_EQ(styling->body->GetColor(), color);
        if (styling->shadow) {
            EXPECT_EQ(styling->shadow->GetColor(), color);
        }
        ASSERT_TRUE(styling->trailRenderer);
        const engine::Gradient& trail = styling->trailRenderer->ColorGradient();
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const engine::Color at = trail.Evaluate(t);
            EXPECT_FLOAT_EQ(at.a, 0.4f) << t;
            EXPECT_EQ(engine::Color(at.r, at.g, at.b), engine::Color(color.r, color.g, color.b));
        }

        ASSERT_TRUE(ItemHolder::instance);
        EXPECT_EQ(styling->styling->GetSprite(),
                  ItemHolder::instance->GetItemWithName(c.styling)->image);
        EXPECT_EQ(styling->face->IsEnabled(), c.faceShown != 0);
        if (c.faceShown == 1) {
            EXPECT_EQ(styling->face->GetSprite(),
                      ItemHolder::instance->GetItemWithName(c.face)->image);
        } else if (c.faceShown == -1) {
            EXPECT_EQ(styling->face->GetSprite(), sceneFace);
        }
    }
}

namespace {

struct Rgb {
    float r, g, b;
    float Luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

// The drawn pixel at a world point of the run's field.
Rgb PixelAt(testing_support::GameWorld& game, engine::Vector2 world) {
    auto* image = dynamic_cast<engine::SoftwareBackend*>(&game.Engine().Render().Backend());
    EXPECT_NE(image, nullptr);
    const engine::Vector3 screen =
        engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Color c = image->PixelAt(
        static_cast<int>(screen.x), engine::Screen::Height() - 1 - static_cast<int>(screen.y));
    return {c.r, c.g, c.b};
}

}  // namespace

// The player's shadow is the colour the player wears, darker, and shows beside the body where a
// light from the upper left would throw it; the burst of a dying player is that colour too.
TEST(PlayerStyling, TheShadowShowsBesideThePlayerAndTheDeathBurstTakesThePlayersColour) {
    tiltstreak::GameEngineDef def;
    def.video = tiltstreak::GameEngineDef::Video::Software;
    testing_support::GameWorld game(def);
    game.Settings().SetString("PlayerColor", "Coral");
    // A blue field, so that a red lead can only come from the shadow.
    game.Settings().SetString("theme", "#5BC0EB");
    game.Load(1);
    // Long enough for the trailing shadow to settle under a player at rest, before the countdown.
    game.Frames(40);
    engine::SceneObject* player = game.World().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    const engine::Vector3 at = player->transform.Position();
    const engine::Vector2 centre{at.x, at.y};
    // Just outside the body and its dark ring, toward the lower right and the upper left.
    const engine::Vector2 lowerRight{0.27f, -0.36f};
    const Rgb shade = PixelAt(game, centre + lowerRight);
    const Rgb ground = PixelAt(game, centre - lowerRight);
    EXPECT_LT(shade.Luma(), ground.Luma() - 0.05f);
    // Coral, darker: red leads.
    EXPECT_GT(shade.r, shade.g + 0.05f);
    EXPECT_GT(shade.r, shade.b + 0.05f);

    player->Get<PlayerScript>()->DecreaseHealth(3);
    game.Frames(1);
    engine::SceneObject* burst = game.World().Find("PlayerBurst");
    ASSERT_NE(burst, nullptr);
    const engine::Color coral = GameArchitecture::GameManager::Instance->GetColor("Coral");
    EXPECT_EQ(burst->Get<engine::ParticleSystem>()->Settings().startColor, coral);
}
