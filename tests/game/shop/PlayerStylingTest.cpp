#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "game/core/GameManager.h"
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
