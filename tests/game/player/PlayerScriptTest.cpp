#include "game/player/PlayerScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/input/Tilt.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/StreakSystem.h"
#include "game/player/PlayerMovementScript.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;
using tiltstreak::PlayerScript;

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
    // The usual hold (the stored neutral) with the right edge lowered by 20 degrees.
    world.Input().SetAttitude(
        engine::Tilt::AttitudeFromGravity(engine::Tilt::UpFromOrientation(23.07f, 20.0f)));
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
        engine::CameraShake::Instance()->Clear();
        world.Frames(10);
        return engine::CameraShake::Instance()->TotalAmplitude();
    };
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    ASSERT_TRUE(world.Input().GyroOn());

    EXPECT_EQ(amplitudeAfter(world, {0.2f, 0.0f, 0.0f, 0.98f}), 0.0f);
    EXPECT_FLOAT_EQ(player.moveInput.x, 0.0f);
    EXPECT_FLOAT_EQ(player.moveInput.y, 0.0f);
    EXPECT_FLOAT_EQ(player.lineFX->RateOverTime(), 0.0f);

    const float small = amplitudeAfter(world, {0.1f, 0.05f, 0.0f, 0.99f});
    EXPECT_FLOAT_EQ(player.moveInput.x, 0.05f);
    EXPECT_FLOAT_EQ(player.moveInput.y, 0.1f);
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

// The whole body stays on screen, so a player pushed into a corner can still be hit there.
TEST(PlayerScriptTest, TheWholeBodyStaysOnScreenWhateverTheVelocity) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    const engine::Vector2 limits = player.movementScript->screenLimits;
    ASSERT_GT(limits.x, 2.0f);
    ASSERT_NEAR(limits.y, 5.0f, 1e-4f);
    const auto* body = player.Get<engine::CircleCollider2D>();
    ASSERT_NE(body, nullptr);
    const float radius = body->Radius();
    ASSERT_GT(radius, 0.1f);
    player.minSpeed = 12.0f;
    player.inEditor = true;
    player.axisShare = 1.0f;
    const std::pair<float, float> pushes[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& [x, y] : pushes) {
        world.Input().SetAxis("Horizontal", x);
        world.Input().SetAxis("Vertical", y);
        for (int frame = 0; frame < 90; ++frame) {
            world.Frames(1);
            const engine::Vector3 p = player.GetTransform().Position();
            ASSERT_LE(std::fabs(p.x) + radius, limits.x + 1e-4f) << frame;
            ASSERT_LE(std::fabs(p.y) + radius, limits.y + 1e-4f) << frame;
        }
        // Pressed against the edge, not held short of it.
        EXPECT_NEAR(std::fabs(player.GetTransform().Position().x) + radius, limits.x, 1e-3f);
        EXPECT_NEAR(std::fabs(player.GetTransform().Position().y) + radius, limits.y, 1e-3f);
    }
}

TEST(PlayerScriptTest, FullHealthGainGivesAPointInstead) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    player.IncreaseHealth(1);
    EXPECT_EQ(player.health, 3);
    EXPECT_EQ(tiltstreak::Game::Instance->score, 1);
}

}  // namespace
