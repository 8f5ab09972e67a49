#include "game/player/PlayerScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/input/Tilt.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSystem.h"
#include "game/player/PlayerMovementScript.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;
using tiltstreak::PlayerScript;

// The returned reference belongs to the loaded scene, so the world must outlive it and another
// load must not come between.
PlayerScript& LoadPlayer(GameWorld& world) {
    world.Load(1);
    world.Frames(1);
    return *engine::FindWithTag("Player")->Get<PlayerScript>();
}

// The speed grows by an eighth of the base speed per streak step up to three times the base,
// whatever the base is.
TEST(PlayerScriptTest, SpeedGrowsWithTheStreakUpToThreeTimesTheBase) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    const float base = player.minSpeed;
    auto& streak = world.World().CreateObject("Streak").Add<tiltstreak::StreakSystem>();
    for (const auto& [count, times] :
         {std::pair{0, 1.0f}, {3, 1.375f}, {8, 2.0f}, {16, 3.0f}, {40, 3.0f}}) {
        streak.streak = count;
        streak.streakTimer = 100.0f;
        world.Frames(1);
        EXPECT_FLOAT_EQ(player.moveSpeed, base * times) << count;
    }
}

// Prey crosses the field in a little over two seconds; a comfortable tilt at the first streak
// step must be enough to chase it.
TEST(PlayerScriptTest, AComfortableTiltCrossesTheFieldInAboutOneAndAHalfSeconds) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    // The usual hold (the stored neutral, top edge raised 23.07 degrees) with the right edge
    // lowered by 20 degrees: "up" in device axes, as the page sends it.
    const float beta = 23.07f * 3.14159265f / 180.0f;
    const float gamma = 20.0f * 3.14159265f / 180.0f;
    world.Input().SetAttitude(engine::Tilt::AttitudeFromGravity(
        {-std::sin(gamma) * std::cos(beta), std::sin(beta), std::cos(gamma) * std::cos(beta)}));
    world.Frames(3);
    const float fieldWidth = 2.0f * player.movementScript->screenLimits.x;
    const float seconds = fieldWidth / player.rb->Velocity().x;
    EXPECT_GT(seconds, 1.3f);
    EXPECT_LT(seconds, 1.7f);
}

TEST(PlayerScriptTest, AttitudeSteersAndShakesInProportionToTheTilt) {
    // Shakes started from the same frames add up alike, so their sums compare as the tilts do.
    auto amplitudeAfter = [](GameWorld& world, const engine::Quaternion& attitude) {
        world.Input().SetAttitude(attitude);
        world.Frames(1);
        // The first frame still belongs to the change of attitude; clearing after it leaves just
        // the shakes of the ten frames that follow.
        engine::CameraShake::Instance()->Clear();
        world.Frames(10);
        return engine::CameraShake::Instance()->TotalAmplitude();
    };
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    ASSERT_TRUE(world.Input().GyroOn());

    // Without calibration the neutral attitude has x = 0.2 and y = 0, so this pose gives no input,
    // no shake and no line particles.
    EXPECT_EQ(amplitudeAfter(world, {0.2f, 0.0f, 0.0f, 0.98f}), 0.0f);
    EXPECT_FLOAT_EQ(player.moveInput.x, 0.0f);
    EXPECT_FLOAT_EQ(player.moveInput.y, 0.0f);
    EXPECT_FLOAT_EQ(player.lineFX->RateOverTime(), 0.0f);

    const float small = amplitudeAfter(world, {0.1f, 0.05f, 0.0f, 0.99f});
    EXPECT_FLOAT_EQ(player.moveInput.x, 0.05f);
    EXPECT_FLOAT_EQ(player.moveInput.y, 0.1f);
    // The rate is 30 times the sum of both input sizes: 30 * (0.05 + 0.1) = 4.5. The next pose
    // steers by 0.3 on one axis alone and gives 9, and its shake is twice as large for the same
    // reason.
    EXPECT_NEAR(player.lineFX->RateOverTime(), 4.5f, 1e-4f);
    const float large = amplitudeAfter(world, {-0.1f, 0.0f, 0.0f, 0.99f});
    EXPECT_NEAR(player.lineFX->RateOverTime(), 9.0f, 1e-4f);
    EXPECT_GT(small, 0.0f);
    EXPECT_NEAR(large / small, 2.0f, 1e-3f);
}

// Keys and a dragged finger steer as a firm tilt does: neither races across the field at a
// touch nor crawls behind the tilt.
TEST(PlayerScriptTest, HeldKeysAndADraggedFingerSteerAsAFirmTiltDoes) {
    auto secondsToCross = [](const PlayerScript& player) {
        return 2.0f * player.movementScript->screenLimits.x / std::fabs(player.rb->Velocity().x);
    };
    {
        GameWorld world;
        PlayerScript& player = LoadPlayer(world);
        player.inEditor = true;
        world.Input().SetAxis("Horizontal", -1.0f);
        world.Input().SetAxis("Vertical", 0.75f);
        world.Frames(2);
        EXPECT_FLOAT_EQ(player.moveInput.y / player.moveInput.x, -0.75f);
        EXPECT_LT(player.rb->Velocity().x, 0.0f);
        EXPECT_GT(secondsToCross(player), 1.0f);
        EXPECT_LT(secondsToCross(player), 1.6f);
    }
    {
        GameWorld world;
        PlayerScript& player = LoadPlayer(world);
        player.steering.drag = true;
        const float width = static_cast<float>(engine::Screen::Width());
        world.Input().PressPointer({0.5f * width, 300.0f});
        world.Frames(1);
        // A third of the screen's width to the right.
        world.Input().MovePointer({0.833f * width, 300.0f});
        world.Frames(2);
        EXPECT_GT(player.rb->Velocity().x, 0.0f);
        EXPECT_GT(secondsToCross(player), 1.0f);
        EXPECT_LT(secondsToCross(player), 2.0f);
    }
}

// Screen pixels (origin bottom-left) to world units with the camera at rest at the origin.
engine::Vector2 WorldAtRest(engine::Vector2 screen, float halfHeight) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const float halfWidth = halfHeight * width / height;
    return {(screen.x / width * 2.0f - 1.0f) * halfWidth,
            (screen.y / height * 2.0f - 1.0f) * halfHeight};
}

// The whole drawn body stays on the screen and off the pause button and the health bars on every
// screen shape, whatever the velocity: the player pushed into a corner stays in sight and in
// reach, and never hides under the HUD.
TEST(PlayerScriptTest, TheWholeBodyStaysInSightAndClearOfTheHudOnEveryScreenShape) {
    const std::pair<int, int> shapes[] = {{540, 960}, {1170, 2532}, {1080, 2520}, {1536, 2048}};
    for (const auto& [width, height] : shapes) {
        tiltstreak::GameEngineDef def;
        def.width = width;
        def.height = height;
        GameWorld world(def);
        PlayerScript& player = LoadPlayer(world);
        const float halfHeight = engine::Camera::Main()->OrthographicSize();
        const engine::Vector2 screen =
            WorldAtRest({static_cast<float>(width), static_cast<float>(height)}, halfHeight);
        const auto* body = player.Get<engine::CircleCollider2D>();
        ASSERT_NE(body, nullptr);
        // The dark rim reaches a little beyond the collider.
        const float radius = body->Radius() * 1.1f;
        std::vector<std::pair<engine::Vector2, engine::Vector2>> hud;
        for (const char* name : {"PauseButton", "HealthBars"}) {
            const auto* rect = world.World().Find(name)->Get<engine::RectTransform>();
            const engine::UiRect local = rect->Rect();
            const engine::Affine2D toScreen = rect->LocalToScreen();
            hud.emplace_back(WorldAtRest(toScreen.Apply(local.Min()), halfHeight),
                             WorldAtRest(toScreen.Apply(local.Max()), halfHeight));
        }
        // Fast, and in long frames (a phone that stalls): a frame's step goes deep into the HUD.
        player.minSpeed = 40.0f;
        player.inEditor = true;
        player.axisShare = 1.0f;
        // Into each top corner from the middle, along the top and along the side, and into the
        // bottom corners; the odd pushes go on from where the last one stopped.
        const std::pair<float, float> pushes[] = {{1, 1},     {-1, 1}, {-1, -1}, {-1, 0.2f},
                                                  {-0.7f, 1}, {1, -1}, {1, 0.2f}, {1, 1},
                                                  {-1, 0.5f}, {-1, 1}, {1, 0.5f}};
        int push = 0;
        for (const auto& [x, y] : pushes) {
            if (push++ % 2 == 0)
                player.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
            world.Input().SetAxis("Horizontal", x);
            world.Input().SetAxis("Vertical", y);
            for (int frame = 0; frame < 40; ++frame) {
                world.Frames(1, 0.05f);
                const engine::Vector3 p = player.GetTransform().Position();
                ASSERT_LE(std::fabs(p.x) + radius, screen.x + 1e-4f) << width << " " << frame;
                ASSERT_LE(std::fabs(p.y) + radius, screen.y + 1e-4f) << width << " " << frame;
                for (const auto& [low, high] : hud) {
                    const float nearX = std::clamp(p.x, low.x, high.x);
                    const float nearY = std::clamp(p.y, low.y, high.y);
                    ASSERT_GE(std::hypot(p.x - nearX, p.y - nearY), radius - 1e-4f)
                        << width << "x" << height << " push " << x << "," << y << " frame "
                        << frame << " at " << p.x << "," << p.y;
                }
            }
            // In a bottom corner, pressed close to both edges, not held far short of them (the top
            // corners hold the HUD).
            const engine::Vector3 p = player.GetTransform().Position();
            if (y < 0.0f) {
                EXPECT_GT(std::fabs(p.x) + radius, screen.x - 0.25f) << width << " " << x;
                EXPECT_GT(std::fabs(p.y) + radius, screen.y - 0.25f) << width << " " << x;
            }
        }
        // In the middle, under the score, the body reaches the top edge.
        player.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        world.Input().SetAxis("Horizontal", 0.0f);
        world.Input().SetAxis("Vertical", 1.0f);
        world.Frames(90);
        EXPECT_GT(player.GetTransform().Position().y + radius, screen.y - 0.25f) << width;
    }
}

TEST(PlayerScriptTest, FullHealthGainGivesAPointInstead) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    // The player starts with its full 3 points of health, so the gain leaves health at 3 and goes
    // to the score.
    player.IncreaseHealth(1);
    EXPECT_EQ(player.health, 3);
    EXPECT_EQ(tiltstreak::Game::Instance->score, 1);
}

}  // namespace
