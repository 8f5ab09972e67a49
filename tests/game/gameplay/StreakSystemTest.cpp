/*
 * Tests the streak counter's pitch, label text and animator triggers in a small scene of its own.
 * SetUp builds a label, a slider and the streak system, wires them together and loads the scene,
 * and the tests then call the system directly. Time moves only through world.Frame, so a test
 * decides exactly how much of a delay has passed.
 */
#include "game/gameplay/StreakSystem.h"

#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"

using tiltstreak::StreakSystem;

namespace {

// A streak system with its label and slider, outside a run.
class StreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.RegisterScene(1, [](engine::World& w) {
            // The controller has a single state and no transitions that could use up a trigger, so
            // a trigger stays set until a test looks at it.
            engine::AnimatorControllerBuilder builder;
            builder.State("rest");
            auto controller = builder.Build();
            engine::SceneObject& label = w.CreateObject("StreakText");
            auto& text = label.Add<engine::RichText>("keep");
            label.Add<engine::Animator>(controller);
            engine::SceneObject& bar = w.CreateObject("StreakSlider");
            auto& slider = bar.Add<engine::Slider>();
            bar.Add<engine::Animator>(controller);
            auto& streak = w.CreateObject("Streak").Add<StreakSystem>();
            streak.minPitch = 1.0f;
            streak.maxPitch = 2.0f;
            streak.streakText = text;
            streak.streakSlider = slider;
            streak.streakTimer = 2.0f;
        });
        world.LoadSceneNow(1);
        // These pointers can be taken only after the load, which is what creates the objects. The
        // world owns them.
        streak = StreakSystem::Instance.get();
        text = world.FindObjectOfType<engine::RichText>();
        textAnim = text->Get<engine::Animator>();
    }

    engine::World world;
    StreakSystem* streak = nullptr;
    engine::RichText* text = nullptr;
    engine::Animator* textAnim = nullptr;
};

TEST_F(StreakTest, PitchRisesATenthPerStepUpToTheMaximum) {
    // Ten steps reach the maximum exactly, 1.0 + 10 * 0.1 = 2.0. Fourteen would give 2.4 and is
    // held at 2.0.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {5, 1.5f}, {10, 2.0f}, {14, 2.0f}};
    for (const auto& [count, pitch] : cases) {
        streak->streak = count;
        EXPECT_FLOAT_EQ(streak->GetPitch(), pitch) << count;
    }
}

TEST_F(StreakTest, FinishWithoutAStreakChangesNothing) {
    streak->FinishStreak();
    // Half a second is longer than the quarter-second delay, so a label emptied late would show up
    // here.
    world.Frame(0.5f);
    EXPECT_EQ(text->GetText(), "keep");
    EXPECT_FALSE(textAnim->IsTriggerSet("disable"));
    EXPECT_EQ(streak->getStreak(), 0);
}

TEST_F(StreakTest, StepsShowTheCountAndAnEndEmptiesTheLabelAQuarterSecondLater) {
    streak->Streak();
    streak->Streak();
    EXPECT_EQ(text->GetText(), "2X");
    EXPECT_TRUE(textAnim->IsTriggerSet("enable"));
    EXPECT_TRUE(textAnim->IsTriggerSet("streak"));
    streak->FinishStreak();
    EXPECT_EQ(streak->streak, 0);
    EXPECT_TRUE(textAnim->IsTriggerSet("disable"));
    // After 0.2 s the old text still stands although the count is already 0. The next 0.1 s makes
    // 0.3 s and passes the 0.25 s mark.
    world.Frame(0.2f);
    EXPECT_EQ(text->GetText(), "2X");
    world.Frame(0.1f);
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
