/*
 * Checks effects driven by tempo, warnings and phone tilt by running them in small worlds for a
 * fixed number of frames. The beat tests load a one-object scene, then poll and clear the
 * animator's "beat" trigger to collect beat times and compare the gaps with 60 / bpm. The
 * background tests run Blink as a coroutine and watch the camera's colour frame by frame. The
 * panel test compares a panel's screen centre with a world point projected through the main
 * camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/Utils.h"
#include "game/effects/DynamicBackground.h"
#include "game/effects/DynamicCamera.h"
#include "game/effects/DynamicCamera2.h"
#include "game/effects/DynamicPanels.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

using engine::Color;

namespace {

// These differ by 0.8, 0.1 and 0.1 in red, green and blue, so Distance between them is 1.0.
constexpr Color start{0.1f, 0.1f, 0.2f, 1.0f};
constexpr Color warning{0.9f, 0.2f, 0.1f, 1.0f};

// With one state and no transitions, nothing in the controller uses up "beat": the trigger stays
// set until Beats clears it.
std::shared_ptr<const engine::AnimatorController> EmptyController() {
    engine::AnimatorControllerBuilder builder;
    builder.State("rest");
    return builder.Build();
}

// Times (scaled seconds) at which "beat" was set on the animator of `object`, over `seconds`.
std::vector<float> Beats(engine::World& world, engine::SceneObject& object, float seconds) {
    auto* animator = object.Get<engine::Animator>();
    std::vector<float> times;
    for (int i = 0; i < static_cast<int>(seconds * 100.0f); ++i) {
        // Reading before the next frame runs means the noted time is still that of the frame that
        // set the trigger; a beat set by the very last frame is not counted. Without the reset,
        // one beat would be counted again at every step.
        if (animator->IsTriggerSet("beat")) {
            times.push_back(engine::Time::time());
            animator->ResetTrigger("beat");
        }
        world.Frame(0.01f);
    }
    return times;
}

class BeatTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::Open(dir.String()); }
    void TearDown() override { engine::Settings::Close(); }

    // Built as a scene, so the scene data is in place before the creation hooks run.
    engine::SceneObject& Build(const std::function<void(engine::SceneObject&)>& addBeat) {
        // The callback is captured by value, so the loader does not depend on the argument once
        // Build has returned.
        world.RegisterScene(9, [addBeat](engine::World& w) {
            engine::SceneObject& object = w.CreateObject("Camera");
            object.Add<engine::Animator>(EmptyController());
            addBeat(object);
        });
        world.LoadSceneNow(9);
        return *world.Find("Camera");
    }

    // Declared before the world and so destroyed after it; TearDown has already closed the
    // settings by then.
    testsupport::TempFolder dir;
    engine::World world;
};

TEST_F(BeatTest, FirstBeatCameraBeatsEveryHalfSecondAt120) {
    engine::SceneObject& object =
        Build([](engine::SceneObject& o) { o.Add<tiltstreak::DynamicCamera>().bpm = 120; });
    const std::vector<float> beats = Beats(world, object, 3.0f);
    // The gap is 60 / 120 = 0.5 s, so six beats span 2.5 s of the 3 s. The tolerance below allows
    // one 10 ms step, since a beat can land only on a frame.
    ASSERT_EQ(beats.size(), 6u);
    for (size_t i = 1; i < beats.size(); ++i)
        EXPECT_NEAR(beats[i] - beats[i - 1], 0.5f, 0.011f) << i;
}

TEST_F(BeatTest, SecondBeatCameraBeatsEveryTwoThirdsAt90WithMusicOn) {
    // Stored before Build, so that the level is there when the camera's creation hooks run.
    engine::Settings::Current().SetInt("music", 5);
    engine::SceneObject& object =
        Build([](engine::SceneObject& o) { o.Add<tiltstreak::DynamicCamera2>().bpm = 90.0f; });
    const std::vector<float> beats = Beats(world, object, 3.0f);
    // Five beats span four gaps, 4 * 0.667 = 2.67 s, so the first must come within about 0.33 s.
    ASSERT_EQ(beats.size(), 5u);
    for (size_t i = 1; i < beats.size(); ++i)
        EXPECT_NEAR(beats[i] - beats[i - 1], 2.0f / 3.0f, 0.011f) << i;
}

TEST_F(BeatTest, SecondBeatCameraStaysSilentWithoutAStoredMusicLevel) {
    engine::SceneObject& object =
        Build([](engine::SceneObject& o) { o.Add<tiltstreak::DynamicCamera2>(); });
    EXPECT_TRUE(Beats(world, object, 2.0f).empty());
}

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static and outlives a fixture: a test that stopped in the middle of a blend
        // would leave it set for the next one.
        tiltstreak::Utils::changingColor = false;
        engine::CameraDef def;
        def.backgroundColor = start;
        def.main = true;
        engine::SceneObject& object = world.CreateObject("Main Camera");
        cam = &object.Add<engine::Camera>(def);
        background = &object.Add<tiltstreak::DynamicBackground>();
    }
    float Distance(const Color& a, const Color& b) const {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }

    engine::World world;
    engine::Camera* cam = nullptr;
    tiltstreak::DynamicBackground* background = nullptr;
};

TEST_F(BackgroundTest, FlashGoesToTheColourAndBackAndLevelsChangeNothing) {
    world.Frame(1.0f / 60.0f);
    background->ChangeLevel(7);
    EXPECT_EQ(cam->BackgroundColor(), start);
    background->StartRoutine(background->Blink(1, 0.4f, warning));
    float closest = 10.0f;
    // A flash takes 0.4 s, or 24 frames, each way, so 60 frames hold the whole 48-frame trip with
    // some to spare.
    for (int i = 0; i < 60; ++i) {
        world.Frame(1.0f / 60.0f);
        closest = std::min(closest, Distance(cam->BackgroundColor(), warning));
    }
    EXPECT_LT(closest, 1e-4f);
    EXPECT_EQ(cam->BackgroundColor(), start);
    EXPECT_FALSE(tiltstreak::Utils::changingColor);
}

TEST_F(BackgroundTest, TwoWarningsInQuickSuccessionBlendOneAtATime) {
    world.Frame(1.0f / 60.0f);
    background->StartRoutine(background->Blink(1, 0.4f, warning));
    // 0.4 s at 60 frames a second is 24 frames, so one blend moves the colour by 1.0 / 24, about
    // 0.042, per frame.
    const float fullStep = Distance(start, warning) / 24.0f;
    float largestStep = 0.0f;
    Color last = cam->BackgroundColor();
    // The second flash starts 6 frames in, while the first is still on its way to the warning
    // colour. The 64 frames left are enough for a full 48-frame flash to end back at the start
    // colour.
    for (int i = 0; i < 70; ++i) {
        if (i == 6)
            background->StartRoutine(background->Blink(1, 0.4f, warning));
        world.Frame(1.0f / 60.0f);
        largestStep = std::max(largestStep, Distance(last, cam->BackgroundColor()));
        last = cam->BackgroundColor();
    }
    // One blend at a time moves the colour at most one frame's share of the way per frame.
    EXPECT_LE(largestStep, fullStep * 1.05f);
    EXPECT_EQ(cam->BackgroundColor(), start);
}

}  // namespace

namespace {

// A camera like the game's and a canvas at the game's reference size, with one panel that
// follows the tilt; the panel sits in `parentOffset` (canvas units from the middle) of an
// element, or straight on the canvas when that is zero.
void BuildTiltPanel(engine::World& world, engine::Vector2 parentOffset) {
    engine::CameraDef def;
    def.orthographicSize = 5.0f;
    def.main = true;
    engine::SceneObject& camera = world.CreateObject("Main Camera");
    camera.Add<engine::Camera>(def);
    camera.transform.SetPosition({0.0f, 0.0f, -10.0f});
    engine::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    engine::SceneObject* parent = &canvas;
    if (parentOffset.x != 0.0f || parentOffset.y != 0.0f) {
        // The off-centre parent tells a position relative to the canvas from one relative to the
        // parent; straight on the canvas the two are the same.
        parent = &world.CreateObject("Holder", &canvas);
        parent->Add<engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {600.0f, 600.0f}, parentOffset);
    }
    engine::SceneObject& panel = world.CreateObject("Panel", parent);
    panel.Add<engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {400.0f, 300.0f}, {});
    panel.Add<tiltstreak::DynamicPanels>();
}

}  // namespace

// The panel's centre goes to where the camera shows the world point the tilt picks: the world's
// origin for a phone held flat, a little off it when tilted, wherever the panel hangs.
TEST(DynamicPanels, ThePanelSitsWhereTheCameraShowsTheTiltsWorldPoint) {
    struct Case {
        engine::Quaternion attitude;
        engine::Vector2 parentOffset;
    };
    // For the tilted attitude the world point is (0.25 / 5, -0.5 / 5) = (0.05, -0.1). The last two
    // cases share it, so moving the parent must not move the panel on screen.
    const Case cases[] = {
        {engine::Quaternion::Identity(), {}},
        {engine::Quaternion(0.5f, 0.25f, 0.0f, 0.83f), {}},
        {engine::Quaternion(0.5f, 0.25f, 0.0f, 0.83f), {-200.0f, 300.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentOffset.x);
        testing_support::GameWorld game;
        game.World().RegisterScene(93,
                                   [&c](engine::World& w) { BuildTiltPanel(w, c.parentOffset); });
        // Set before loading, so that the scene's first frame already sees this tilt.
        game.Input().SetAttitude(c.attitude);
        game.Load(93);
        game.Frames(2);
        const engine::Vector3 expected = engine::Camera::Main()->WorldToScreenPoint(
            {c.attitude.y / 5.0f, -c.attitude.x / 5.0f, 0.0f});
        const engine::Vector2 centre =
            game.World().Find("Panel")->Get<engine::RectTransform>()->ScreenCenter();
        EXPECT_NEAR(centre.x, expected.x, 0.5f);
        EXPECT_NEAR(centre.y, expected.y, 0.5f);
    }
}
