/*
 * Checks that the platform turns faster as the streak grows, up to a limit and in either
 * direction, and that it stands still at time scale zero. The streak is raised through the shared
 * StreakSystem instance before a frame runs, since the platform's speed is read after that frame.
 */
#include "game/player/PlatformRotateScript.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/gameplay/StreakSystem.h"

namespace {

TEST(PlatformRotateScriptTest, SpeedGrowsWithTheStreakUpToTheLimitEitherWay) {
    struct Case {
        bool turnLeft;
        int streak;
        float speed;
    };
    // The speed is 50 times one more than the streak, held at 300: a streak of 2 gives 150, 5
    // gives 300, and 9 would give 500 but stays at 300. turnLeft decides the sign.
    const Case cases[] = {
        {true, 0, 50.0f},    {true, 1, 100.0f},   {true, 2, 150.0f},   {true, 5, 300.0f},
        {true, 9, 300.0f},   {false, 0, -50.0f},  {false, 1, -100.0f}, {false, 2, -150.0f},
        {false, 5, -300.0f}, {false, 9, -300.0f},
    };
    for (const Case& c : cases) {
        engine::World world;
        world.RegisterScene(1, [&c](engine::World& w) {
            w.CreateObject("Streak").Add<tiltstreak::StreakSystem>();
            w.CreateObject("Platform").Add<tiltstreak::PlatformRotateScript>().turnLeft =
                c.turnLeft;
        });
        world.LoadSceneNow(1);
        for (int i = 0; i < c.streak; ++i)
            tiltstreak::StreakSystem::Instance->Streak();
        auto* platform = world.FindObjectOfType<tiltstreak::PlatformRotateScript>();
        world.Frame(0.1f);
        EXPECT_FLOAT_EQ(platform->turnSpeed, c.speed) << c.turnLeft << " " << c.streak;
        // One frame of 0.1 s turns the platform by a tenth of its speed, so 300 gives 30 degrees.
        EXPECT_NEAR(platform->GetTransform().Rotation().ZDegrees(), c.speed * 0.1f, 1e-3f);
    }
}

TEST(PlatformRotateScriptTest, StandsStillWhilePaused) {
    engine::World world;
    auto& platform = world.CreateObject("Platform").Add<tiltstreak::PlatformRotateScript>();
    engine::Time::SetTimeScale(0.0f);
    world.Frame(0.1f);
    // The time scale is static and outlives this world, so later tests would stand still without
    // this reset.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(platform.GetTransform().Rotation().ZDegrees(), 0.0f);
}

}  // namespace
