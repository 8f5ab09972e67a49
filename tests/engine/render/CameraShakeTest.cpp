#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestScene.h"

using namespace engine;
using rendertest::frameSeconds;

TEST(CameraShake, OverlappingShakesAddUpAndEachEndsAfterItsFades) {
    CameraShake shake;
    shake.ShakeOnce(2.0f, 2.0f, 0.5f, 0.5f);
    for (int i = 0; i < 30; ++i)
        shake.Update(frameSeconds);
    // The first is at full strength when the second begins.
    EXPECT_NEAR(shake.TotalAmplitude(), 2.0f, 1e-3f);
    const Vector3 before = shake.PositionOffset();
    // No fade-in: it moves the view from the call on, before the next update.
    shake.ShakeOnce(1.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_NE(shake.PositionOffset(), before);
    EXPECT_EQ(shake.ActiveCount(), 2u);
    EXPECT_NEAR(shake.TotalAmplitude(), 3.0f, 1e-3f);

    float largest = 0.0f;
    // 0.25 s on: the first is half faded out (1 of 2), the second a quarter (0.75 of 1).
    for (int i = 0; i < 15; ++i) {
        shake.Update(frameSeconds);
        const Vector3 offset = shake.PositionOffset();
        largest = std::max({largest, std::fabs(offset.x), std::fabs(offset.y)});
        // Noise stays within -1..1, so no axis moves more than amplitude x influence.
        EXPECT_LE(std::fabs(offset.x), shake.TotalAmplitude() * 0.15f + 1e-5f);
        EXPECT_LE(std::fabs(shake.RotationOffset()), shake.TotalAmplitude() * 0.5f + 1e-5f);
    }
    EXPECT_NEAR(shake.TotalAmplitude(), 1.0f + 0.75f, 2e-2f);
    EXPECT_GT(largest, 0.0f);

    for (int i = 0; i < 16; ++i)
        shake.Update(frameSeconds);
    EXPECT_EQ(shake.ActiveCount(), 1u);
    for (int i = 0; i < 30; ++i)
        shake.Update(frameSeconds);
    EXPECT_EQ(shake.ActiveCount(), 0u);
    EXPECT_EQ(shake.PositionOffset(), Vector3{});
    EXPECT_EQ(shake.RotationOffset(), 0.0f);
}

TEST(CameraShake, MovesSmoothlyFrameToFrame) {
    CameraShake shake;
    shake.ShakeOnce(4.0f, 2.0f, 0.2f, 2.0f);
    Vector3 previous = shake.PositionOffset();
    float travelled = 0.0f;
    for (int i = 0; i < 120; ++i) {
        shake.Update(frameSeconds);
        const Vector3 step = shake.PositionOffset() - previous;
        // 0.1 noise cell per frame, slope at most 3.75 per cell, 0.6 units of reach, three axes:
        // smooth noise cannot step further than 0.39; white noise would most frames.
        EXPECT_LT(step.Length(), 0.4f) << "frame " << i;
        travelled += step.Length();
        previous = shake.PositionOffset();
    }
    EXPECT_GT(travelled, 0.5f);
}

TEST(CameraShake, OffsetsTheDrawnViewButNotTheCameraOrItsConversions) {
    rendertest::ScopedScreen screen(540, 960);
    World world;
    NullBackend backend(540, 960);
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);
    Camera& camera = rendertest::AddCamera(world, 1.0f, 2.0f);
    ASSERT_EQ(CameraShake::Instance(), &render.Shake());

    const Vector3 before = camera.WorldToScreenPoint({3.0f, 4.0f, 0.0f});
    CameraShake::Instance()->ShakeOnce(4.0f, 2.0f, 0.1f, 1.0f);
    for (int i = 0; i < 20; ++i)
        world.Frame(frameSeconds);

    const ViewTransform view = render.MainView(camera);
    EXPECT_GT((view.centre - Vector2{1.0f, 2.0f}).Length(), 1e-4f);
    EXPECT_EQ(camera.GetTransform().Position(), Vector3(1.0f, 2.0f, -10.0f));
    const Vector3 after = camera.WorldToScreenPoint({3.0f, 4.0f, 0.0f});
    EXPECT_EQ(after, before);
}

TEST(CameraShake, ShakesOfOneSourceRenewOneAnotherInsteadOfAddingUp) {
    CameraShake shake;
    const CameraShake::Source blaster = shake.NewSource();
    ASSERT_NE(blaster, shake.NewSource());
    // One shake a frame for 0.15 s, as a blaster asks for: one shake that holds its peak until
    // the last would have peaked, 2.15 s from the start, and fades out 2 s after that.
    float largestAmplitude = 0.0f;
    float largestOffset = 0.0f;
    float largestTurn = 0.0f;
    int frame = 0;
    for (; frame < 9; ++frame) {
        shake.ShakeOnce(blaster, 2.0f, 2.0f, 2.0f, 2.0f);
        shake.Update(frameSeconds);
    }
    EXPECT_EQ(shake.ActiveCount(), 1u);
    for (; frame < 300 && shake.ActiveCount() > 0; ++frame) {
        if (frame == 125) {
            EXPECT_NEAR(shake.TotalAmplitude(), 2.0f, 1e-4f) << "holds the peak";
        }
        largestAmplitude = std::max(largestAmplitude, shake.TotalAmplitude());
        largestOffset = std::max(largestOffset, shake.PositionOffset().xy().Length());
        largestTurn = std::max(largestTurn, std::fabs(shake.RotationOffset()));
        shake.Update(frameSeconds);
    }
    EXPECT_NEAR(frame, 249, 1) << "4.15 s";
    EXPECT_NEAR(largestAmplitude, 2.0f, 1e-4f);
    // One shake moves the view at most its magnitude x influence, in any direction.
    EXPECT_LE(largestOffset, 2.0f * 0.15f + 1e-5f);
    EXPECT_GT(largestOffset, 0.1f);
    EXPECT_LE(largestTurn, 2.0f * 0.5f + 1e-5f);

    // Another source's shake adds up with it, and a source that shakes again once its shake has
    // begun to fade rises again from where it is, without a jump.
    shake.ShakeOnce(blaster, 2.0f, 2.0f, 0.5f, 0.5f);
    shake.ShakeOnce(shake.NewSource(), 1.0f, 2.0f, 0.5f, 0.5f);
    EXPECT_EQ(shake.ActiveCount(), 2u);
    for (int i = 0; i < 36; ++i)
        shake.Update(frameSeconds);
    EXPECT_NEAR(shake.TotalAmplitude(), (2.0f + 1.0f) * 0.8f, 1e-3f);
    const float before = shake.TotalAmplitude();
    shake.ShakeOnce(blaster, 2.0f, 2.0f, 0.5f, 0.5f);
    EXPECT_EQ(shake.ActiveCount(), 2u);
    EXPECT_NEAR(shake.TotalAmplitude(), before, 1e-4f);
    shake.Update(frameSeconds);
    EXPECT_GT(shake.TotalAmplitude(), before);
}

TEST(CameraShake, NothingStartsWhileTimeStandsStill) {
    CameraShake shake;
    shake.Update(0.0f);
    shake.ShakeOnce(2.0f, 2.0f, 0.5f, 0.5f);
    shake.ShakeOnce(shake.NewSource(), 2.0f, 2.0f, 0.5f, 0.5f);
    EXPECT_EQ(shake.ActiveCount(), 0u) << "paused";
    shake.Update(frameSeconds);
    shake.ShakeOnce(0.0f, 2.0f, 0.5f, 0.5f);
    EXPECT_EQ(shake.ActiveCount(), 0u) << "no magnitude, nothing to shake";
    shake.ShakeOnce(2.0f, 2.0f, 0.5f, 0.5f);
    EXPECT_EQ(shake.ActiveCount(), 1u);
    // A shake already running waits out the pause where it is.
    const Vector3 offset = shake.PositionOffset();
    shake.Update(0.0f);
    EXPECT_EQ(shake.PositionOffset(), offset);
}
