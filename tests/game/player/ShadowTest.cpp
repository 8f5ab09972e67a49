/*
 * Checks the two ends of a follower's speed: at 1 it lands on its target in the same frame, and at
 * 0 it never moves.
 */
#include "game/player/Shadow.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace {

TEST(ShadowTest, FullSpeedSitsOnTheTargetAndZeroStaysPut) {
    engine::World world;
    engine::SceneObject& target = world.CreateObject("Target");
    auto& follower = world.CreateObject("Follower").Add<tiltstreak::Shadow>();
    auto& still = world.CreateObject("Still").Add<tiltstreak::Shadow>();
    follower.target = target;
    follower.moveSpeed = 1.0f;
    still.target = target;
    still.moveSpeed = 0.0f;
    still.GetTransform().SetPosition({0.3f, 0.7f, 0.0f});

    for (int i = 1; i <= 5; ++i) {
        target.transform.SetPosition({0.1f * i, -0.37f * i, 0.2f});
        world.Frame(1.0f / 60.0f);
        // The comparison is exact on purpose: the steps of 0.1 and 0.37 are not exact in binary,
        // so a result slightly off the target would fail.
        EXPECT_EQ(follower.GetTransform().Position(), target.transform.Position());
        EXPECT_EQ(still.GetTransform().Position(), (engine::Vector3{0.3f, 0.7f, 0.0f}));
    }
}

}  // namespace
