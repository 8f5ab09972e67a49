/*
 * Checks that the comfort settings for camera shake, warning flash and haptics reach the running
 * game. The tests use a fresh GameWorld per setting value, store the value before LoadRun starts
 * the run, then tilt the phone or hit the player and look at the camera or the rumble record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "game/core/SettingsKeys.h"
#include "game/hazards/HazardHit.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;
namespace keys = tiltstreak::keys;

engine::SceneObject& LoadRun(GameWorld& world) {
    world.Load(1);
    world.Frames(1);
    return *engine::FindWithTag("Player");
}

// How hard the camera shakes after a second of steady tilt.
float TiltShakeAt(int level) {
    GameWorld world;
    world.Settings().SetInt(keys::shakeLevel, level);
    LoadRun(world);
    world.Input().SetAttitude({0.0f, 0.3f, 0.0f, 0.95f});
    world.Frames(60);
    return engine::CameraShake::Instance()->TotalAmplitude();
}

TEST(ComfortTest, ShakeLevelScalesTheTiltShakeAndZeroStartsNone) {
    const float full = TiltShakeAt(keys::shakeLevelDefault);
    ASSERT_GT(full, 0.0f);
    // Shake grows in proportion to the level: 5 gives half and 2 a fifth of the default level's
    // amplitude. The tolerance is relative, as the full amplitude is measured and not fixed here.
    EXPECT_NEAR(TiltShakeAt(5), full * 0.5f, full * 1e-4f);
    EXPECT_NEAR(TiltShakeAt(2), full * 0.2f, full * 1e-4f);

    // Level 0: neither the tilt nor a death shakes the camera.
    GameWorld world;
    world.Settings().SetInt(keys::shakeLevel, 0);
    engine::SceneObject& player = LoadRun(world);
    world.Input().SetAttitude({0.0f, 0.3f, 0.0f, 0.95f});
    world.Frames(30);
    // Three hits of 1 kill the player, which isDead confirms below, so the check covers a death as
    // well as the tilt.
    for (int hit = 0; hit < 3; ++hit)
        player.Get<tiltstreak::PlayerScript>()->DecreaseHealth(1);
    world.Frames(30);
    EXPECT_TRUE(player.Get<tiltstreak::PlayerScript>()->isDead);
    // Counts shakes instead of adding up amplitudes, so one started at zero strength would fail
    // too.
    EXPECT_EQ(engine::CameraShake::Instance()->ActiveCount(), 0u);
}

TEST(ComfortTest, FlashOffLeavesTheBackgroundStillOnAHit) {
    for (const char* flash : {keys::on, keys::off}) {
        GameWorld world;
        world.Settings().SetString(keys::warningFlash, flash);
        engine::SceneObject& player = LoadRun(world);
        const engine::Color start = engine::Camera::Main()->BackgroundColor();
        tiltstreak::HitPlayer(player);
        bool changed = false;
        for (int frame = 0; frame < 60; ++frame) {
            world.Frames(1);
            const engine::Color now = engine::Camera::Main()->BackgroundColor();
            // Latched, because the flash returns to the start colour and the last frame alone may
            // show no change.
            changed = changed || now.r != start.r || now.g != start.g || now.b != start.b;
        }
        // Converted to std::string so that the text is compared, not the addresses of two C
        // strings.
        EXPECT_EQ(changed, std::string(flash) == keys::on) << flash;
    }
}

TEST(ComfortTest, AHitBuzzesTheDeviceUnlessSwitchedOff) {
    for (const char* haptics : {keys::on, keys::off}) {
        GameWorld world;
        world.Settings().SetString(keys::hitHaptics, haptics);
        engine::SceneObject& player = LoadRun(world);
        tiltstreak::HitPlayer(player);
        world.Frames(2);
        const bool on = std::string(haptics) == keys::on;
        EXPECT_EQ(world.Input().RumbleCount(), on ? 1 : 0) << haptics;
        EXPECT_EQ(world.Input().LastRumbleStrength() > 0.0f, on);
    }
}

}  // namespace
