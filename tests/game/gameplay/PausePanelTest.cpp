#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/gameplay/RunFixture.h"
#include "support/MenuTestKit.h"

namespace {

using testing_support::RunFixture;
using tiltstreak::PausePanelManager;

PausePanelManager& PausePanel(RunFixture& run) {
    return *run.world.World().Find("PausePanel")->Get<PausePanelManager>();
}

// Index 0 is continue, 1 retry and 2 the menu; at() throws on an index past the end. The Button
// component is searched for among the listed object's children.
engine::Button& PanelButton(PausePanelManager& panel, size_t index) {
    return *panel.panelButtons.at(index)->Object().GetInChildren<engine::Button>();
}

TEST(PausePanelTest, PauseStopsTimeWhileThePulseRunsAndContinueResumes) {
    RunFixture run;
    run.world.RunSeconds(5.0f);
    PausePanelManager& panel = PausePanel(run);
    engine::SceneObject& pauseButton = *panel.pauseButton;
    ASSERT_TRUE(pauseButton.Get<engine::Button>()->Click());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(pauseButton.ActiveSelf());
    EXPECT_TRUE(run.ReverbOn());
    for (const auto& button : panel.panelButtons)
        EXPECT_TRUE(button->Object().ActiveSelf());

    // The press pulse of a panel button steps once per frame in real time, paused or not.
    engine::Transform& resume = PanelButton(panel, 0).Object().transform;
    resume.SetLocalScale({1.0f, 1.0f, 1.0f});
    run.world.RunSeconds(0.5f);
    ASSERT_TRUE(PanelButton(panel, 0).Click());
    std::vector<float> pulse{resume.LocalScale().x};
    for (int frame = 0; frame < 9; ++frame) {
        run.world.Frames(1);
        pulse.push_back(resume.LocalScale().x);
    }
    const float expected[] = {0.96f, 0.92f, 0.88f, 0.90f, 0.94f, 0.98f, 1.02f, 1.00f, 1.00f, 1.00f};
    for (size_t i = 0; i < pulse.size(); ++i)
        EXPECT_NEAR(pulse[i], expected[i], 1e-4f) << i;

    // The click above was the continue button: play goes on after the short count.
    run.world.RunSeconds(tiltstreak::PausePanelManager::resumeCountSeconds);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(pauseButton.ActiveSelf());
    // Just after the count; the buttons go and the reverb ends 0.33 s later.
    EXPECT_TRUE(panel.panelButtons[0]->Object().ActiveSelf());
    EXPECT_TRUE(run.ReverbOn());
    run.world.RunSeconds(0.2f);
    EXPECT_FALSE(panel.panelButtons[0]->Object().ActiveSelf());
    EXPECT_FALSE(run.ReverbOn());
}

TEST(PausePanelTest, RetryWhilePausedReloadsAtNormalSpeedWithoutTutorial) {
    RunFixture run(1);
    ASSERT_TRUE(run.Game().tutorial->ActiveSelf());
    run.world.RunSeconds(2.0f);
    PausePanelManager& panel = PausePanel(run);
    panel.Pause(true);
    run.world.RunSeconds(0.5f);
    ASSERT_TRUE(PanelButton(panel, 1).Click());
    // Long enough for the reload, yet shorter than the 1 s a fresh run waits, so the countdown
    // must still be hidden.
    run.world.RunSeconds(0.6f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LT(engine::Time::time(), 3.5f) << "nothing ran while paused";
    EXPECT_EQ(run.Game().score, 0);
    EXPECT_FALSE(run.Game().tutorial->ActiveSelf());
    EXPECT_FALSE(run.Game().countdown->ActiveSelf()) << "a fresh run waits 1 s";
}

// Leaving a paused run must not carry PAUSED into the next one: the surviving game manager would
// otherwise ignore a lost focus and take the first Escape as "continue".
TEST(PausePanelTest, ARunEnteredFromThePausePanelPausesAgain) {
    for (const bool throughMenu : {false, true}) {
        SCOPED_TRACE(throughMenu ? "menu, then play" : "retry");
        RunFixture run;
        run.world.RunSeconds(5.0f);
        PausePanel(run).Pause(true);
        run.world.RunSeconds(0.5f);
        ASSERT_TRUE(PanelButton(PausePanel(run), throughMenu ? 2 : 1).Click());
        run.world.RunSeconds(2.0f);
        if (throughMenu) {
            ASSERT_EQ(run.world.World().ActiveSceneIndex(), 0);
            ASSERT_TRUE(menutest::Click(run.world, "PlayButton"));
            run.world.RunSeconds(2.0f);
        }
        ASSERT_EQ(run.world.World().ActiveSceneIndex(), 1);
        EXPECT_EQ(run.Manager().gameState(), GameArchitecture::GameState::INGAME);
        EXPECT_FALSE(run.Manager().paused);
        run.world.RunSeconds(4.0f);

        tiltstreak::PauseShortcut::AppLeft(run.world.World());
        run.world.Frames(1);
        EXPECT_EQ(run.Manager().gameState(), GameArchitecture::GameState::PAUSED);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Escape now continues the pause that focus loss opened.
        run.world.Input().Tap(engine::Key::Escape);
        run.world.RunSeconds(tiltstreak::PausePanelManager::resumeCountSeconds + 0.1f);
        EXPECT_EQ(run.Manager().gameState(), GameArchitecture::GameState::INGAME);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

// A tilted phone needs a moment before play goes on: continuing counts 3, 2, 1 in real time with
// the game still stopped, by the button or by Back. Back again while counting changes nothing,
// and leaving the app while counting keeps the run paused.
TEST(PausePanelTest, ContinuingCountsThreeTwoOneBeforePlayGoesOn) {
    for (const char* how : {"button", "back", "leave"}) {
        SCOPED_TRACE(how);
        RunFixture run;
        run.world.RunSeconds(5.0f);
        PausePanelManager& panel = PausePanel(run);
        panel.Pause(true);
        run.world.RunSeconds(0.5f);
        if (std::string(how) == "button")
            ASSERT_TRUE(PanelButton(panel, 0).Click());
        else
            run.world.Input().Tap(engine::Key::Escape);
        const float runTime = engine::Time::time();
        std::string counted;
        for (float t = 0.0f; t < PausePanelManager::resumeCountSeconds - 0.1f; t += 1.0f / 60.0f) {
            run.world.Frames(1);
            ASSERT_EQ(engine::Time::timeScale(), 0.0f) << t;
            const engine::SceneObject* count = run.world.World().Find("ResumeCount");
            ASSERT_NE(count, nullptr) << t;
            const std::string shown = count->Get<engine::RichText>()->GetText();
            if (counted.empty() || counted.back() != shown.back())
                counted += shown;
            if (std::string(how) == "back" && t > 0.5f && t < 0.52f)
                run.world.Input().Tap(engine::Key::Escape);
            if (std::string(how) == "leave" && t > 0.5f) {
                tiltstreak::PauseShortcut::AppLeft(run.world.World());
                break;
            }
        }
        if (std::string(how) == "leave") {
            run.world.RunSeconds(3.0f);
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_EQ(run.world.World().Find("ResumeCount"), nullptr);
            EXPECT_FALSE(panel.pauseButton->ActiveSelf()) << "the panel is open again";
            continue;
        }
        EXPECT_EQ(counted, "321");
        EXPECT_EQ(engine::Time::time(), runTime) << "the run stood still while counting";
        run.world.RunSeconds(0.2f);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(run.world.World().Find("ResumeCount"), nullptr);
        EXPECT_EQ(run.Manager().gameState(), GameArchitecture::GameState::INGAME);
    }
}

}  // namespace
