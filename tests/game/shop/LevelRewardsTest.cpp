/*
 * Checks the gift rewards of the menu: coins paid for a watched ad, the wait before the next one,
 * and the row of five panels that unlock in turn. Most tests go through the Rewards fixture, which
 * pins the local clock, loads scene 0 and then moves time by hand. A reward comes either from a
 * click on the ad button or from a direct UnlockNextAdLevel call, and its results are read back
 * from the stored settings, the timer and the panel manager. Anything a scene has to see at
 * startup, such as the clock or a setting, must be in place before Load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/LocalClock.h"
#include "engine/ui/UI.h"
#include "game/shop/GiftPanel.h"
#include "game/shop/GiftTimer.h"
#include "game/shop/LevelPanel.h"
#include "game/shop/LevelPanelManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;
using engine::LocalClock;
using menutest::Find;

namespace {

constexpr uint64_t oneSecond = LocalClock::ticksPerSecond;
// 2026-12-23 10:00:00 local, in ticks since year 1.
constexpr uint64_t tenOClock = 639'336'168'000'000'000ull;
// Coins each panel pays, in unlock order. The running totals are 20, 55, 105, 180 and 280, which
// the balance checks below rely on.
const int amounts[] = {20, 35, 50, 75, 100};

// Pins the clock before the scene loads, so stored times can be compared exactly, and releases it
// on destruction because the pinned time is shared static state that would leak into later tests.
struct Rewards {
    Rewards() {
        LocalClock::SetNowForTesting(tenOClock);
        game.Load(0);
        game.Frames(2);
    }
    ~Rewards() { LocalClock::ClearNowForTesting(); }

    // Jumps the clock, then runs two frames so the timer can react. The frames themselves don't
    // move the pinned clock, so the waits tested here depend on the ticks passed in and not on how
    // many frames run.
    void At(uint64_t ticks) {
        LocalClock::SetNowForTesting(ticks);
        game.Frames(2);
    }
    GiftTimer& Timer() { return Find<GiftTimer>(game, "Rewards"); }
    // Looked up on each call, so it also gives the current manager after a test has loaded the
    // menu again.
    LevelPanelManager& Manager() { return *LevelPanelManager::Instance; }
    engine::Button& WatchButton() { return Find<engine::Button>(game, "WatchAdButton"); }
    std::string TimeLabel() { return Timer().Time->GetText(); }
    int Balance() { return game.Settings().GetInt("gCoin", 0); }
    // A panel's state is stored under "coin" plus its amount, such as "coin20". Only the value 1
    // counts as unlocked; a missing key and a key with another value both read as locked.
    bool Unlocked(int amount) {
        return game.Settings().GetInt("coin" + std::to_string(amount)) == 1;
    }

    testing_support::GameWorld game;
};

}  // namespace

// The expected texts are those of rounding the whole time before splitting it: 3599.6 becomes 3600
// s and so 1h00m 00s, while rounding the seconds alone would give 0h59m 60s. Huge and infinite
// waits stop at 500000 hours, and a NaN reads as zero.
TEST(LevelRewards, TimeLeftShowsWholeHoursAndMinutesAndRoundedSeconds) {
    const std::pair<float, const char*> cases[] = {
        {150.0f, "0h02m 30s"},
        // Seconds that round up to a whole minute carry into the minutes and hours: never 60s.
        {119.7f, "0h02m 00s"},
        {299.97f, "0h05m 00s"},
        {3599.6f, "1h00m 00s"},
        {3725.4f, "1h02m 05s"},
        {0.2f, "0h00m 00s"},
        // No wait overflows the hours.
        {1e30f, "500000h00m 00s"},
        {std::numeric_limits<float>::infinity(), "500000h00m 00s"},
        {std::numeric_limits<float>::quiet_NaN(), "0h00m 00s"}};
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(GiftTimer::FormatRemaining(remaining), text) << remaining;
}

// Builds its own world instead of using Rewards, because the bad text has to be stored before the
// scene loads. "12x" matters because a parser that stops at the first non-digit would accept it as
// 12, while the whole text must be rejected and leave 0.
TEST(LevelRewards, AStoredTimeThatIsNoNumberLeavesTheTimerIdle) {
    for (const char* stored : {"", "soon", "12x"}) {
        SCOPED_TRACE(stored);
        testing_support::GameWorld game;
        game.Settings().SetString("LastTimeClicked", stored);
        game.Load(0);
        game.Frames(3);
        auto& timer = Find<GiftTimer>(game, "Rewards");
        EXPECT_TRUE(timer.ClickButton->interactable);
        EXPECT_EQ(timer.lastTimeClicked, 0u);
        EXPECT_FALSE(timer.readyNotice->ActiveSelf());
    }
}

TEST(LevelRewards, AWatchedAdPaysTheNextPanelShowsTheGiftAndStartsTheWait) {
    Rewards r;
    ASSERT_TRUE(r.WatchButton().IsInteractable());
    EXPECT_EQ(r.Manager().nextAdLevel, 0);
    // The watch-ad button's ad pays out through the built-in provider (watched to the end).
    r.game.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
    ASSERT_TRUE(menutest::Click(r.game, "WatchAdButton"));
    EXPECT_TRUE(r.game.World().Find("Loading")->ActiveSelf());
    // The angle at the moment the mark appears, as the baseline for telling whether it turns
    // during the wait.
    const float shownTurn = r.game.World().Find("Loading")->transform.LocalRotation().z;
    // The gift sound is short: look for it in the frame the reward arrives.
    bool gypro = false;
    bool loadingTurned = false;
    // Ends in the first frame that shows coins, or after 600 frames if none arrive. The sound flag
    // is overwritten each frame and so tells about the reward's frame, while the turning flag
    // accumulates over all of them.
    for (int i = 0; i < 600 && r.Balance() == 0; ++i) {
        r.game.Frames(1);
        gypro = menutest::SoundPlaying("gypro");
        // The mark is gone from the world once the reward has arrived, so the last pass may find
        // nothing.
        if (const engine::SceneObject* loading = r.game.World().Find("Loading"))
            loadingTurned |= std::abs(loading->transform.LocalRotation().z - shownTurn) > 0.01f;
    }
    EXPECT_TRUE(loadingTurned) << "the loading mark stood still while the ad was awaited";

    EXPECT_EQ(r.Balance(), 20);
    EXPECT_TRUE(r.Unlocked(20));
    EXPECT_FALSE(r.Unlocked(35));
    EXPECT_EQ(r.Manager().nextAdLevel, 1);
    GiftPanel& gift = Find<GiftPanel>(r.game, "GiftPanel");
    EXPECT_EQ(gift.text->GetText(), "20 G");
    EXPECT_TRUE(gift.anim->GetBool("gain"));
    EXPECT_TRUE(gypro);
    EXPECT_FALSE(r.game.World().Find("Loading"));
    EXPECT_FALSE(r.WatchButton().interactable);
    // The wait is stored as its starting time, in decimal ticks, and not as a remaining duration.
    EXPECT_EQ(r.game.Settings().GetString("LastTimeClicked"), std::to_string(tenOClock));

    ASSERT_TRUE(menutest::Click(r.game, "CollectButton"));
    EXPECT_FALSE(gift.anim->GetBool("gain"));
    EXPECT_TRUE(menutest::SoundPlaying("choir_decrease"));

    // Five minutes of wait: blocked at 10:02:30, released just after 10:05:00.
    r.At(tenOClock + 150 * oneSecond);
    EXPECT_EQ(r.TimeLabel(), "0h02m 30s");
    EXPECT_FALSE(r.WatchButton().interactable);
    // A hundredth of a second past the 300 s wait, so the check doesn't depend on what happens at
    // the exact boundary.
    r.At(tenOClock + 300 * oneSecond + oneSecond / 100);
    EXPECT_EQ(r.TimeLabel(), "Ready!");
    EXPECT_TRUE(r.WatchButton().interactable);
    EXPECT_TRUE(r.Timer().readyNotice->ActiveSelf());
}

TEST(LevelRewards, AClockSetBackCountsAsOverAndReopeningTheMenuPaysNothing) {
    Rewards r;
    // Direct calls skip both the ad and the wait, so the second pays at once: 20 + 35 = 55.
    r.Manager().UnlockNextAdLevel();
    r.Manager().UnlockNextAdLevel();
    EXPECT_EQ(r.Balance(), 55);
    // Now lies one second before the stored start of the wait. The timer must treat that as
    // finished, or setting the clock back would block the button for longer than the wait.
    r.At(tenOClock - oneSecond);
    EXPECT_TRUE(r.WatchButton().interactable);
    EXPECT_EQ(r.TimeLabel(), "Ready!");

    r.game.Load(0);
    r.game.Frames(2);
    EXPECT_EQ(r.Balance(), 55);
    // Taken after the reload, so these panels got their state from the settings and not from the
    // two unlock calls.
    const auto& panels = r.Manager().levelPanels;
    ASSERT_EQ(panels.size(), 5u);
    EXPECT_TRUE(panels[0]->unlocked && panels[0]->done->ActiveSelf());
    EXPECT_TRUE(panels[1]->unlocked && panels[1]->done->ActiveSelf());
    EXPECT_FALSE(panels[2]->unlocked || panels[2]->done->ActiveSelf());
    EXPECT_EQ(r.Manager().nextAdLevel, 2);
    EXPECT_EQ(panels[0]->ball->GetColor(), r.Manager().unlockColor);
    EXPECT_EQ(panels[2]->ball->GetColor(), r.Manager().lockColor);
}

TEST(LevelRewards, AfterTheLastPanelTheNextEndOfTheWaitLocksAllAndTheCycleStartsOver) {
    Rewards r;
    uint64_t now = tenOClock;
    for (size_t i = 0; i < std::size(amounts); ++i) {
        r.Manager().UnlockNextAdLevel();
        now += 301 * oneSecond;
        // The last round leaves the clock alone, because the end of the wait after the fifth
        // reward is what locks the panels again. The finished state has to be checked before that
        // happens.
        if (i + 1 < std::size(amounts))
            r.At(now);
    }
    EXPECT_EQ(r.Balance(), 280);
    EXPECT_TRUE(r.game.World().Find("Finished"));
    // With no panel left to unlock the index is -1, not one past the end.
    EXPECT_EQ(r.Manager().nextAdLevel, -1);

    // A reward with no panel left only starts the wait.
    r.Manager().UnlockNextAdLevel();
    EXPECT_EQ(r.Balance(), 280);

    // The clock stood at 1204 s after ten for the last two calls and now jumps to 1806 s, well
    // past the 300 s wait.
    r.At(now + 301 * oneSecond);
    for (int amount : amounts)
        EXPECT_FALSE(r.Unlocked(amount)) << amount;
    // Locking again keeps the key and stores a value other than 1, rather than deleting it.
    EXPECT_TRUE(r.game.Settings().HasKey("coin100"));
    EXPECT_FALSE(r.game.World().Find("Finished"));
    EXPECT_EQ(r.Manager().nextAdLevel, 0);
    r.Manager().UnlockNextAdLevel();
    // The new cycle starts from the first panel with the earned coins kept: 280 + 20 = 300.
    EXPECT_EQ(r.Balance(), 300);
    EXPECT_TRUE(r.Unlocked(20));
}

// The gift card's title says what its timer does: a gift every so many minutes, the minutes of
// the timer's own wait, in each shipped language.
TEST(LevelRewards, TheCardsTitleTellsHowOftenAGiftComes) {
    for (const char* language : {"English", "Deutsch"}) {
        SCOPED_TRACE(language);
        testing_support::GameWorld game;
        game.Settings().SetString("language", language);
        game.Load(0);
        game.Frames(2);
        const GiftTimer& timer = Find<GiftTimer>(game, "Rewards");
        // The number comes from the timer's own field, so the title has to follow if the wait
        // changes: 300000 ms gives "5".
        const std::string minutes = std::to_string(static_cast<int>(timer.msToWait / 60000.0f));
        auto* title = menutest::FindUnder<engine::RichText>(timer.Object(), "Title");
        ASSERT_NE(title, nullptr);
        const std::string text = title->GetText();
        EXPECT_NE(text.find(minutes), std::string::npos) << text;
        // A brace left in the text would mean that the translation's placeholder wasn't filled in.
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
        for (const char* daily : {"Daily", "Tägliche", "daily", "tägliche"})
            EXPECT_EQ(text.find(daily), std::string::npos) << text;
    }
}
