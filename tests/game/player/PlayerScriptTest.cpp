/*
 * Checks the player in the game's own scene: speed from the streak, steering and camera shake from
 * the device's attitude, steering by axes in the editor, the screen limits, and what a health gain
 * does at full health. Each test makes its own GameWorld and takes the player from LoadPlayer,
 * then sets inputs or fields, runs frames and reads the player's state. Inputs take effect only
 * through frames, so each change is followed by at least one.
 */
#include "game/player/PlayerScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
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

TEST(PlayerScriptTest, SpeedGrowsWithTheStreakUpToTwelve) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    player.minSpeed = 4.0f;
    auto& streak = world.World().CreateObject("Streak").Add<tiltstreak::StreakSystem>();
    // Each streak step adds 0.5 to minSpeed: 4 + 3 * 0.5 = 5.5 and 4 + 16 * 0.5 = 12. A streak of
    // 40 would give 24 and is held at 12.
    for (const auto& [count, speed] : {std::pair{0, 4.0f}, {3, 5.5f}, {16, 12.0f}, {40, 12.0f}}) {
        streak.streak = count;
        streak.streakTimer = 100.0f;
        world.Frames(1);
        EXPECT_FLOAT_EQ(player.moveSpeed, speed) << count;
    }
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

TEST(PlayerScriptTest, DevelopmentAxesSteerInEditor) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    player.inEditor = true;
    world.Input().SetAxis("Horizontal", -1.0f);
    world.Input().SetAxis("Vertical", 0.75f);
    world.Frames(2);
    // Axis values are scaled by two thirds, so -1 becomes -2/3 and 0.75 becomes 0.5.
    EXPECT_FLOAT_EQ(player.moveInput.x, -2.0f / 3.0f);
    EXPECT_FLOAT_EQ(player.moveInput.y, 0.5f);
    EXPECT_NEAR(player.rb->Velocity().x, -2.0f / 3.0f * player.moveSpeed, 1e-4f);
}

// The whole body stays on screen, so a player pushed into a corner can still be hit there.
TEST(PlayerScriptTest, TheWholeBodyStaysOnScreenWhateverTheVelocity) {
    GameWorld world;
    PlayerScript& player = LoadPlayer(world);
    const engine::Vector2 limits = player.movementScript->screenLimits;
    // These checks come first because limits or a radius near zero would make the comparisons
    // below say little.
    ASSERT_GT(limits.x, 2.0f);
    ASSERT_NEAR(limits.y, 5.0f, 1e-4f);
    const auto* body = player.Get<engine::CircleCollider2D>();
    ASSERT_NE(body, nullptr);
    const float radius = body->Radius();
    ASSERT_GT(radius, 0.1f);
    // The top speed gives the largest step per frame and so the hardest test of the limits.
    player.minSpeed = 12.0f;
    player.inEditor = true;
    // The corners are visited in a circle, so each push after the first crosses the screen along
    // one axis while the other stays pressed to its edge.
    const std::pair<float, float> pushes[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& [x, y] : pushes) {
        world.Input().SetAxis("Horizontal", x);
        world.Input().SetAxis("Vertical", y);
        // The limits are checked on every frame, since an overshoot that was corrected a frame
        // later would not show at the end.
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
    // The player starts with its full 3 points of health, so the gain leaves health at 3 and goes
    // to the score.
    player.IncreaseHealth(1);
    EXPECT_EQ(player.health, 3);
    EXPECT_EQ(tiltstreak::Game::Instance->score, 1);
}

}  // namespace
