/*
 * Checks the conversions between world and screen points, and which camera counts as the main one.
 * The conversion tests fix the screen at 540 x 960 first, because the expected numbers depend on
 * its shape. Each test, and each round-trip case, builds a World of its own, so cameras from one
 * cannot be found by another.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"

using namespace engine;
using rendertest::AddCamera;

TEST(Camera, ScreenCornersMapToTheHalfExtentsOfACameraAtTheOrigin) {
    rendertest::ScopedScreen screen(540, 960);
    World world;
    Camera& camera = AddCamera(world);

    // The size of 5 is half the view's height; the width follows from the screen's shape, 5 x 540
    // / 960 = 2.8125. Screen y grows upwards, so y = 0 maps to -5 and y = 960 to 5.
    const float halfWidth = 5.0f * 540.0f / 960.0f;
    const Vector3 right = camera.ScreenToWorldPoint({540.0f, 0.0f, 0.0f});
    EXPECT_NEAR(right.x, halfWidth, 1e-5f);
    EXPECT_NEAR(right.y, -5.0f, 1e-5f);
    const Vector3 top = camera.ScreenToWorldPoint({0.0f, 960.0f, 0.0f});
    EXPECT_NEAR(top.x, -halfWidth, 1e-5f);
    EXPECT_NEAR(top.y, 5.0f, 1e-5f);

    const Vector3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 270.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-4f);
    // In front of a camera at z = -10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-6f);
}

TEST(Camera, WorldAndScreenPointsRoundTrip) {
    rendertest::ScopedScreen screen(540, 960);
    struct Case {
        Vector2 eye;
        float size;
        float aspect;
        Vector3 world;
    };
    // The third point lies far outside its view, so the conversions must not clamp to the screen.
    // The last lies at the camera's own depth, where dividing by the distance would fail.
    const Case cases[] = {
        {{0.0f, 0.0f}, 5.0f, 0.0f, {1.25f, -3.5f, 0.0f}},
        {{12.0f, -7.5f}, 5.0f, 0.0f, {10.0f, -2.0f, 3.0f}},
        {{-3.0f, 4.0f}, 2.5f, 2.0f, {-100.0f, 250.0f, 0.0f}},
        {{0.5f, 0.5f}, 8.0f, 0.75f, {0.5f, 0.5f, -10.0f}},
    };
    for (const Case& c : cases) {
        World world;
        CameraDef def;
        def.orthographicSize = c.size;
        def.aspect = c.aspect;
        Camera& camera = AddCamera(world, c.eye.x, c.eye.y, def);
        const Vector3 screenPoint = camera.WorldToScreenPoint(c.world);
        const Vector3 back = camera.ScreenToWorldPoint(screenPoint);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f) << c.eye.x << "," << c.eye.y;
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        const Vector3 screenAgain = camera.WorldToScreenPoint(back);
        EXPECT_NEAR(screenAgain.x, screenPoint.x, 1e-3f);
        EXPECT_NEAR(screenAgain.y, screenPoint.y, 1e-3f);
    }
}

TEST(Camera, MainPrefersAMarkedCameraAndSkipsInactiveOnes) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);

    // The marked camera is added second, so simply taking the first one found would not pass.
    Camera& first = AddCamera(world);
    EXPECT_EQ(Camera::Main(), &first);
    CameraDef marked;
    marked.main = true;
    Camera& preferred = AddCamera(world, 0.0f, 0.0f, marked);
    EXPECT_EQ(Camera::Main(), &preferred);

    preferred.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    // Switched on again before its object is made inactive, so that each of the two ways to rule a
    // camera out is tested alone.
    preferred.SetEnabled(true);
    preferred.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}
