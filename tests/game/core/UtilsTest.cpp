/*
 * Tests the small helpers for comparing numbers, switching children on and off, and fading
 * colours. The fades are routines run by a host behaviour and share one static flag,
 * changingColor, which lets only one run at a time. The fixture therefore clears that flag around
 * each test and supplies a main camera, an image and a host. Time moves in steps of 0.1 s, so the
 * number of frames decides whether a fade is under way or over.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using engine::Color;
using tiltstreak::Utils;

namespace {

constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color grey{0.5f, 0.5f, 0.5f, 1.0f};

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives the fixture, so a value left over from another test
        // would make a new fade refuse to start.
        Utils::changingColor = false;
        engine::CameraDef def;
        // Grey is neither end of the fades used here, so a target that still shows it was not
        // touched.
        def.backgroundColor = grey;
        // The camera fade is given no camera, so it needs one marked as main to find.
        def.main = true;
        cam = &world.CreateObject("Camera").Add<engine::Camera>(def);
        image = &world.CreateObject("Image").Add<engine::Image>(grey);
        host = &world.CreateObject("Host").Add<engine::Behaviour>();
    }
    void TearDown() override { Utils::changingColor = false; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(0.1f);
    }

    engine::World world;
    engine::Camera* cam = nullptr;
    engine::Image* image = nullptr;
    engine::Behaviour* host = nullptr;
};

TEST(UtilsTest, IsAlmostSameIncludesBothBounds) {
    struct Case {
        float a, b, range;
        bool expected;
    };
    // The cases sit on the bound (1.0 and 1.5 with range 0.5), just outside it (1.0 and 1.6), and
    // the same with the larger value first. A range of 0 still accepts equal values.
    const Case cases[] = {
        {1.0f, 1.5f, 0.5f, true},  {1.0f, 1.6f, 0.5f, false}, {2.0f, 1.5f, 0.5f, true},
        {2.1f, 1.5f, 0.5f, false}, {3.0f, 3.0f, 0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::IsAlmostSame(c.a, c.b, c.range), c.expected) << c.a << " " << c.b;
}

TEST(UtilsTest, ActiveSwitchesReachDirectChildrenOnly) {
    engine::World world;
    engine::SceneObject& parent = world.CreateObject("Parent");
    engine::SceneObject& child = world.CreateObject("Child", &parent);
    engine::SceneObject& grandchild = world.CreateObject("Grandchild", &child);
    // Switched off beforehand, so that switching the parent's children on would reveal a call that
    // reaches too deep.
    grandchild.SetActive(false);
    child.Add<engine::Image>();

    Utils::SetActiveInChildren(parent, false);
    EXPECT_FALSE(child.ActiveSelf());
    Utils::SetActiveInChildren(parent, true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveSelf());

    // Here the string names a component type: the Image on the child is disabled, not the child
    // object.
    Utils::ScriptActiveInChildren(parent, "Image", false);
    EXPECT_FALSE(child.Get<engine::Image>()->IsEnabled());
    Utils::SetActiveList({engine::Ref<engine::SceneObject>(grandchild)}, true);
    EXPECT_TRUE(grandchild.ActiveSelf());
}

TEST_F(FadeTest, CameraFadeSetsFirstColourAtOnceAndEndsExactlyOnTarget) {
    world.Frame(0.1f);
    host->StartRoutine(Utils::LerpColor(red, blue, 0.4f));
    EXPECT_TRUE(Utils::changingColor);
    // No frame has run since the start, so the first colour is set while the routine is being
    // started.
    EXPECT_NE(cam->BackgroundColor(), grey);
    // Six frames make 0.6 s, past the 0.4 s fade. The end colour must match exactly, with no
    // rounding left from the last step.
    Frames(6);
    EXPECT_EQ(cam->BackgroundColor(), blue);
    EXPECT_FALSE(Utils::changingColor);
}

TEST_F(FadeTest, SecondFadeDuringFirstLeavesItsTargetUnchanged) {
    world.Frame(0.1f);
    host->StartRoutine(Utils::LerpColor(red, blue, 1.0f));
    host->StartRoutine(Utils::LerpColor(engine::Ref<engine::Image>(image), red, blue, 0.2f));
    // After 0.4 s the second fade, 0.2 s long, would be finished had it run. The ten further
    // frames outlast the first fade and show that the second was dropped, not queued.
    Frames(4);
    EXPECT_EQ(image->GetColor(), grey);
    Frames(10);
    EXPECT_EQ(cam->BackgroundColor(), blue);
    EXPECT_EQ(image->GetColor(), grey);
}

TEST_F(FadeTest, ZeroDurationChangesNothingAndClearsTheFlag) {
    // With no duration neither the first nor the last colour is applied, and the flag is free
    // again as soon as the call returns.
    host->StartRoutine(Utils::LerpColor(engine::Ref<engine::Image>(image), red, blue, 0.0f));
    EXPECT_EQ(image->GetColor(), grey);
    EXPECT_FALSE(Utils::changingColor);
}

TEST_F(FadeTest, FadeStoppedEarlyReleasesTheFlag) {
    world.Frame(0.1f);
    host->StartRoutine(Utils::LerpColor(red, blue, 5.0f));
    Frames(2);
    ASSERT_TRUE(Utils::changingColor);
    // Switching the host off ends its routine early. The flag must be released right then, with no
    // frame in between, or later fades would be locked out.
    host->Object().SetActive(false);
    EXPECT_FALSE(Utils::changingColor);

    // The first host is inactive now, so another one has to run the next fade, whose success
    // proves that the flag no longer blocks.
    engine::Behaviour& other = world.CreateObject("Other").Add<engine::Behaviour>();
    other.StartRoutine(Utils::LerpColor(engine::Ref<engine::Image>(image), red, blue, 0.2f));
    Frames(3);
    EXPECT_EQ(image->GetColor(), blue);

    // Destroying the host is the other early end.
    other.StartRoutine(Utils::LerpColor(red, blue, 5.0f));
    engine::Destroy(other.Object());
    // The frame lets the destruction take effect before the flag is read.
    world.Frame(0.1f);
    EXPECT_FALSE(Utils::changingColor);
}

}  // namespace
