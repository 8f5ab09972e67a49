/*
 * Plays out streaks and hazard samples in a full hazard scene and checks what time, death and
 * camera shake do to them. Gains go in through Game::IncreaseScore and death through its isDead
 * flag, after which the scene runs on and the score, the streak or the number of launches is read.
 * The last test compares two positions on screen, that of the spark particles and that of the
 * slider's end.
 */
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/StreakSlider.h"
#include "support/HazardScene.h"

namespace {

class StreakRunTest : public testing_support::HazardScene {};

TEST_F(StreakRunTest, OneGainThenSilencePaysABonusOfOne) {
    const float streakTime = tiltstreak::StreakSystem::Instance->streakTimerInstance;
    tiltstreak::Game::Instance->IncreaseScore(1);
    EXPECT_EQ(Score(), 1);
    // Stops 0.1 s before the timer runs out, and the next wait ends 0.1 s after it. The point
    // gained plus a bonus of one then makes 2.
    game.RunSeconds(streakTime - 0.1f);
    EXPECT_EQ(Streak(), 1);
    game.RunSeconds(0.2f);
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(Streak(), 0);
}

TEST_F(StreakRunTest, TimerStandsStillWhileThePlayerIsDead) {
    tiltstreak::Game::Instance->IncreaseScore(1);
    tiltstreak::Game::Instance->isDead = true;
    game.RunSeconds(10.0f);
    EXPECT_EQ(Streak(), 1);
    EXPECT_EQ(Score(), 1);
}

TEST_F(StreakRunTest, SampleUnderWayAtDeathPlaysToItsEndAndTheNextDoesNotStart) {
    int launched = 0;
    // The template counts in its own build function, so a launch is noticed even if the object is
    // gone later.
    machine->objects = {{"Bait",
                         engine::Template("Counted",
                                          [&launched](engine::World& w) -> engine::SceneObject& {
                                              ++launched;
                                              return w.CreateObject("Counted");
                                          }),
                         1}};
    // The eight characters give four launches in total, the number checked at the end.
    machine->samples = {"abababab"};
    // The machine starts 4 s into the run; its sample takes 1.2 s plus the 2 s pause.
    game.RunSeconds(4.5f);
    // These bounds prove that death falls inside the sample, with at least one launch done and at
    // least one to come.
    ASSERT_GE(launched, 1);
    ASSERT_LT(launched, 4);
    tiltstreak::Game::Instance->isDead = true;
    // Sample and pause last 3.2 s together, so within 6 s a second sample would have pushed the
    // count above 4.
    game.RunSeconds(6.0f);
    EXPECT_EQ(launched, 4);
}

// The sparks are drawn through the shaken view, so they must be placed through it too, or they
// swing off the slider's end while the tilt shakes the camera.
TEST_F(StreakRunTest, SparksStayOnTheSlidersEndWhileTheCameraShakes) {
    tiltstreak::Game::Instance->IncreaseScore(1);
    auto* follow = game.World().FindObjectOfType<tiltstreak::StreakSlider>();
    ASSERT_NE(follow, nullptr);
    engine::CameraShake& shake = *engine::CameraShake::Instance();
    shake.ShakeOnce(20.0f, 2.0f, 0.1f, 5.0f);
    game.RunSeconds(0.3f);
    float largestShake = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        const engine::ViewTransform view =
            engine::RenderSystem::Current()->MainView(*engine::Camera::Main());
        const engine::Vector2 drawn =
            view.ToPixels(follow->streakSliderPS->GetTransform().Position().xy());
        const engine::Vector2 slider = follow->psRect->ScreenPosition();
        // The slider's place is turned into a fraction of the screen and scaled to the view, so
        // the two sizes may differ. The y axis is flipped: a slider at three quarters of the
        // screen height is wanted at one quarter of pixelHeight.
        const engine::Vector2 wanted{
            slider.x / engine::Screen::Width() * view.pixelWidth,
            (1.0f - slider.y / engine::Screen::Height()) * view.pixelHeight};
        EXPECT_LT(std::hypot(drawn.x - wanted.x, drawn.y - wanted.y), 1.0f) << frame;
        // Without a shake the camera's own position is drawn at the centre of the view, so its
        // distance from there measures the shake.
        const engine::Vector2 still =
            view.ToPixels(engine::Camera::Main()->GetTransform().Position().xy());
        largestShake = std::max(largestShake, std::hypot(still.x - view.pixelWidth / 2.0f,
                                                         still.y - view.pixelHeight / 2.0f));
    }
    EXPECT_GT(largestShake, 30.0f) << "the shake must move the view for this to show anything";
}

}  // namespace
