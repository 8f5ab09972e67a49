#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/desktop/SoftwareBackend.h"
#include "game/core/GameManager.h"
#include "game/effects/DynamicBackground.h"
#include "game/hazards/LauncherManager.h"
#include "game/scenes/run/HazardTemplates.h"
#include "game/scenes/tables/MenuThemes.h"
#include "game/scenes/tables/ShopItems.h"
#include "game/scenes/tables/ThemePalette.h"
#include "support/HazardScene.h"

using tiltstreak::HazardTemplates;
using tiltstreak::ThemePalette;

namespace {

void CollectSprites(engine::SceneObject& object, std::vector<const engine::SpriteRenderer*>& out) {
    // A shadow says where a thing is, not what its edge looks like.
    if (object.Name() == "Shadow")
        return;
    if (const auto* sprite = object.Get<engine::SpriteRenderer>();
        sprite != nullptr && sprite->IsVisible() && sprite->GetSprite().IsValid())
        out.push_back(sprite);
    for (engine::SceneObject* child : object.Children())
        CollectSprites(*child, out);
}

// What one look (an object and its drawings) shows at a world point over `ground`, and how much
// of the ground it covers there.
struct Sample {
    engine::Color color;
    float coverage = 0.0f;
};

class Look {
public:
    explicit Look(engine::SceneObject& object) {
        CollectSprites(object, sprites);
        std::stable_sort(sprites.begin(), sprites.end(), [](const auto* a, const auto* b) {
            return a->SortingOrder() < b->SortingOrder();
        });
        const engine::Vector3 at = object.transform.Position();
        centre = {at.x, at.y};
    }

    Sample At(engine::Vector2 world, const engine::Color& ground) const {
        Sample s{ground, 0.0f};
        for (const engine::SpriteRenderer* renderer : sprites) {
            const engine::Sprite& sprite = renderer->GetSprite();
            const engine::Vector3 p = renderer->GetTransform().Position();
            const engine::Vector2 size = renderer->WorldSize();
            const float u = (world.x - p.x) / size.x + 0.5f;
            const float v = 0.5f - (world.y - p.y) / size.y;
            const uint32_t texel =
                sprite.PixelAt(static_cast<int>(std::floor(u * sprite.Width())),
                               static_cast<int>(std::floor(v * sprite.Height())));
            const engine::Color tint = renderer->GetColor();
            const float a = static_cast<float>(texel & 0xFF) / 255.0f * tint.a;
            const auto channel = [&](int shift, float t) {
                return static_cast<float>((texel >> shift) & 0xFF) / 255.0f * t;
            };
            s.color = {channel(24, tint.r) * a + s.color.r * (1.0f - a),
                       channel(16, tint.g) * a + s.color.g * (1.0f - a),
                       channel(8, tint.b) * a + s.color.b * (1.0f - a), 1.0f};
            s.coverage = 1.0f - (1.0f - s.coverage) * (1.0f - a);
        }
        return s;
    }

    // Walks in from far out along `direction` to where the look first covers the ground, and
    // returns the strongest contrast with the ground in the few screen pixels from there inward.
    float EdgeContrast(engine::Vector2 direction, const engine::Color& ground) const {
        // One screen pixel of the run's 960-pixel-high view of 10 world units.
        constexpr float pixel = 10.0f / 960.0f;
        for (float d = 1.5f; d > 0.0f; d -= pixel / 2.0f) {
            if (At(centre + direction * d, ground).coverage < 0.9f)
                continue;
            float best = 1.0f;
            for (int i = 0; i <= 5; ++i)
                best = std::max(
                    best, engine::Color::ContrastRatio(
                              At(centre + direction * (d - i * pixel), ground).color, ground));
            return best;
        }
        return 0.0f;
    }

private:
    std::vector<const engine::SpriteRenderer*> sprites;
    engine::Vector2 centre;
};

// The weakest of the look's edges toward eight directions.
float WeakestEdge(engine::SceneObject& object, const engine::Color& ground) {
    const Look look(object);
    const float turn = 3.14159265f / 4.0f;
    float weakest = 21.0f;
    for (int k = 0; k < 8; ++k) {
        const engine::Vector2 direction{std::cos(turn * k), std::sin(turn * k)};
        weakest = std::min(weakest, look.EdgeContrast(direction, ground));
    }
    return weakest;
}

class HazardLookTest : public testing_support::HazardScene {};

// Colour alone does not tell a hazard from the field: on the red theme a red blaster is lost on
// the red ground. Every edge of the player and the hazards must stand out by brightness (3:1, as
// for the parts of a screen a user has to see) from the backdrop, the platform and the hit flash
// of every theme, whichever of its bands does it.
TEST_F(HazardLookTest, EveryEdgeStandsOutOnEveryThemesGroundAndFlash) {
    struct Named {
        const char* name;
        engine::SceneObject* object;
    };
    std::vector<Named> looks;
    int i = 0;
    for (const auto& [name, recipe] :
         {std::pair{"Blaster", HazardTemplates::Blaster()},
          std::pair{"Bait", HazardTemplates::Bait()}, std::pair{"Enemy", HazardTemplates::Enemy()},
          std::pair{"BigEnemy", HazardTemplates::BigEnemy()}}) {
        looks.push_back(
            {name, &Spawn(recipe, {-2.0f + 1.5f * static_cast<float>(i++), 3.0f, 0.0f})});
    }
    for (std::string_view hex : tiltstreak::menuThemes) {
        const ThemePalette palette = ThemePalette::From(*engine::Color::FromHtml(std::string(hex)));
        for (const auto& [groundName, ground] :
             {std::pair{"backdrop", palette.backdrop}, std::pair{"platform", palette.platform},
              std::pair{"flash", palette.warning}}) {
            for (const Named& named : looks) {
                SCOPED_TRACE(std::string(hex) + " " + groundName + " " + named.name);
                EXPECT_GE(WeakestEdge(*named.object, ground), 3.0f);
            }
            // The player in every colour the shop sells.
            auto& body = *player->Get<engine::SpriteRenderer>();
            for (const std::string& colour : tiltstreak::ShopColorNames()) {
                SCOPED_TRACE(std::string(hex) + " " + groundName + " player in " + colour);
                body.SetColor(GameArchitecture::GameManager::Instance->GetColor(colour));
                EXPECT_GE(WeakestEdge(*player, ground), 3.0f);
            }
        }
    }
}

// A hit flashes the backdrop toward the warning red: it must read at a glance on every theme, the
// red one too, also when the theme was chosen in the menu after the game manager was made.
TEST(HazardLook, TheHitFlashStandsOutOnEveryTheme) {
    for (std::string_view hex : tiltstreak::menuThemes) {
        SCOPED_TRACE(std::string(hex));
        testing_support::GameWorld game;
        game.Load(0);
        game.Frames(2);
        game.Settings().SetString("theme", std::string(hex));
        game.Load(1);
        game.Frames(2);
        engine::Camera& camera = *engine::Camera::Main();
        const engine::Color backdrop = camera.BackgroundColor();
        ASSERT_TRUE(tiltstreak::DynamicBackground::Instance);
        tiltstreak::DynamicBackground::Instance->Warning();
        float farthest = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            game.Frames(1);
            farthest = std::max(
                farthest, engine::Color::PerceivedDistance(camera.BackgroundColor(), backdrop));
        }
        EXPECT_GE(farthest, 40.0f);
        const engine::Color flash = GameArchitecture::GameManager::Instance->GetColor("warning");
        // Still a warning: red leads.
        EXPECT_GT(flash.r, flash.g + 0.2f);
        EXPECT_GT(flash.r, flash.b + 0.2f);
    }
}

}  // namespace

namespace {

// Bait fired from beyond the screen's edge shows a marker just inside the edge where it will come
// in, until it does; bait flying away from the screen shows none.
class EdgeMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tiltstreak::GameEngineDef def;
        def.video = tiltstreak::GameEngineDef::Video::Software;
        game.emplace(def);
        game->Load(1);
        game->World().FindObjectOfType<tiltstreak::LauncherManager>()->objects.clear();
        // Past the scene's fade-in.
        game->RunSeconds(1.0f);
    }

    engine::Color PixelAt(engine::Vector2 world) {
        auto* image = dynamic_cast<engine::SoftwareBackend*>(&game->Engine().Render().Backend());
        const engine::Vector3 screen =
            engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return image->PixelAt(static_cast<int>(screen.x),
                              engine::Screen::Height() - 1 - static_cast<int>(screen.y));
    }
    // Purple as the bait (blue and red above green) somewhere within a marker's size of `world`.
    bool LooksLikeBait(engine::Vector2 world) {
        for (float dx = -0.12f; dx <= 0.121f; dx += 0.04f) {
            for (float dy = -0.12f; dy <= 0.121f; dy += 0.04f) {
                const engine::Color c = PixelAt(world + engine::Vector2{dx, dy});
                if (c.b > c.g + 0.2f && c.r > c.g + 0.1f)
                    return true;
            }
        }
        return false;
    }
    engine::SceneObject& Fire(engine::Vector2 from, engine::Vector2 velocity) {
        engine::SceneObject& bait = engine::Instantiate(
            HazardTemplates::Bait(), {from.x, from.y, 0.0f}, engine::Quaternion::Identity());
        bait.Get<engine::RigidBody2D>()->SetVelocity(velocity);
        return bait;
    }

    std::optional<testing_support::GameWorld> game;
};

TEST_F(EdgeMarkerTest, ShowsWhereOffScreenBaitWillComeInUntilItDoes) {
    const float top = engine::Camera::Main()->OrthographicSize();
    const engine::Vector2 mark{1.0f, top - 0.33f};
    ASSERT_FALSE(LooksLikeBait(mark));
    engine::Ref<engine::SceneObject> bait(Fire({1.0f, top + 1.0f}, {0.0f, -1.5f}));
    game->Frames(3);
    EXPECT_TRUE(LooksLikeBait(mark));
    // Well inside the screen the marker is gone, and the bait is far from where it stood.
    game->RunSeconds(1.6f);
    ASSERT_TRUE(bait);
    ASSERT_LT(bait->transform.Position().y, top - 1.0f);
    EXPECT_FALSE(LooksLikeBait(mark));
}

TEST_F(EdgeMarkerTest, BaitFlyingAwayFromTheScreenShowsNoMarker) {
    const float top = engine::Camera::Main()->OrthographicSize();
    Fire({1.0f, top + 0.6f}, {0.0f, 1.5f});
    game->Frames(3);
    for (float x : {0.5f, 1.0f, 1.5f})
        EXPECT_FALSE(LooksLikeBait({x, top - 0.33f})) << x;
}

}  // namespace
