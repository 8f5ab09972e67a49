/*
 * Drives a run with Escape, Back and the app-left notice, and checks how each moves it between
 * playing and paused. RunFixture supplies the run; the tests let it play for 5 s first, then read
 * the game state, the time scale and the pause button after a few frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/gameplay/RunFixture.h"

namespace {

using GameArchitecture::GameState;
using testing_support::RunFixture;

struct PausedView {
    GameState state;
    float timeScale;
    bool pauseButtonShown;
};

// The button is checked through its whole hierarchy, so a hidden parent also counts as not shown.
PausedView See(RunFixture& run) {
    return {run.Manager().gameState(), engine::Time::timeScale(),
            run.Game().pauseButton->Object().ActiveInHierarchy()};
}

TEST(PauseShortcutTest, EscapeOpensThePausePanelDuringARunAndClosesItAgain) {
    RunFixture run;
    run.world.RunSeconds(5.0f);
    run.world.Input().Tap(engine::Key::Escape);
    run.world.Frames(2);
    PausedView paused = See(run);
    EXPECT_EQ(paused.state, GameState::PAUSED);
    EXPECT_EQ(paused.timeScale, 0.0f);
    EXPECT_FALSE(paused.pauseButtonShown);

    // Paused stays paused however long nobody presses anything.
    run.world.RunSeconds(3.0f);
    EXPECT_EQ(run.Manager().gameState(), GameState::PAUSED);

    // Back continues, after the short count.
    run.world.Input().Tap(engine::Key::Back);
    // The extra 0.1 s puts the check past the end of the count instead of right on it.
    run.world.RunSeconds(tiltstreak::PausePanelManager::resumeCountSeconds + 0.1f);
    PausedView resumed = See(run);
    EXPECT_EQ(resumed.state, GameState::INGAME);
    EXPECT_EQ(resumed.timeScale, 1.0f);
    EXPECT_TRUE(resumed.pauseButtonShown);
}

TEST(PauseShortcutTest, LosingTheScreenPausesOnlyARunUnderWayAndNeverResumes) {
    RunFixture run;
    run.world.RunSeconds(5.0f);
    tiltstreak::PauseShortcut::AppLeft(run.world.World());
    run.world.Frames(1);
    EXPECT_EQ(run.Manager().gameState(), GameState::PAUSED);
    // Leaving again while paused changes nothing, and coming back does not resume.
    tiltstreak::PauseShortcut::AppLeft(run.world.World());
    run.world.RunSeconds(2.0f);
    EXPECT_EQ(run.Manager().gameState(), GameState::PAUSED);

    // Escape starts the resume count, and the run is killed two frames into it. The 4.5 s then let
    // the count finish and the death play out, so time is moving again for the checks below.
    run.world.Input().Tap(engine::Key::Escape);
    run.world.Frames(2);
    run.Kill();
    run.world.RunSeconds(4.5f);
    ASSERT_TRUE(run.Game().isDead);
    // The death panel runs without pausing; neither leaving nor Back turns it into a pause.
    tiltstreak::PauseShortcut::AppLeft(run.world.World());
    run.world.Input().Tap(engine::Key::Escape);
    run.world.Frames(2);
    // INGAME does not mean alive: the state stays so on the death panel, which is why isDead is
    // asserted separately above.
    EXPECT_EQ(run.Manager().gameState(), GameState::INGAME);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
