/*
 * Drives the rewarded-ad buttons of the death panel and the menu through simulated ads and checks
 * captions, spinners and coin counts against exact numbers. A test picks how ads load (FailToLoad
 * or Fill) and how a shown ad ends (WatchToEnd or CloseAtOnce), clicks a button, lets world time
 * pass and then reads the scene or the stored gCoin. The mode has to be in place before the click
 * whose ad it steers. Death-panel tests share one starting point, a run killed at score 7, so
 * their sums begin with 7 coins already paid.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/Ads.h"
#include "engine/ui/UI.h"
#include "game/ads/RewardButton.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/RunFixture.h"
#include "game/gameplay/StreakSystem.h"
#include "support/MenuTestKit.h"

namespace {

using testing_support::RunFixture;

// Neither lookup is checked for null, so the named object must exist at the time of the call.
// CoinRewardButton can no longer be found once its ad has paid, so take the reference before that.
tiltstreak::RewardButton& RewardButtonOf(RunFixture& run, const char* name) {
    return *run.world.World().Find(name)->GetInChildren<tiltstreak::RewardButton>();
}

// A run that has died and shows its death panel, with 7 coins paid.
void DieWithSevenCoins(RunFixture& run) {
    run.world.RunSeconds(0.5f);
    // Written straight into the game, and before the kill, because the death pays coins from the
    // score: 7 points become the 7 in gCoin.
    run.Game().score = 7;
    run.Kill();
    // The panel needs this time to come up; its buttons are clicked right after this helper
    // returns.
    run.world.RunSeconds(4.5f);
}

TEST(HonestAds, WithoutAnAdTheButtonSaysSoAndALaterAdStillPaysTheSame) {
    RunFixture run;
    DieWithSevenCoins(run);
    tiltstreak::RewardButton& coin = RewardButtonOf(run, "CoinRewardButton");
    tiltstreak::RewardButton& revive = RewardButtonOf(run, "ReviveRewardButton");
    run.world.Engine().Ads().SetMode(engine::AdFillMode::FailToLoad);
    ASSERT_TRUE(menutest::Click(run.world, "CoinRewardButton"));
    // The load is still pending right after the click, so the spinner shows; the second that
    // follows is long enough for the failure to arrive.
    EXPECT_TRUE(coin.loading->ActiveSelf());
    run.world.RunSeconds(1.0f);
    EXPECT_EQ(coin.text->GetText(), "No ad right now");
    EXPECT_FALSE(coin.loading->ActiveSelf());
    // A failed load must not use up the offer: both buttons stay clickable and the 7 coins are
    // untouched.
    EXPECT_TRUE(coin.button->interactable);
    EXPECT_TRUE(revive.button->interactable);
    EXPECT_EQ(run.Manager().gCoin, 7);

    run.world.Engine().Ads().SetMode(engine::AdFillMode::Fill);
    run.world.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
    ASSERT_TRUE(menutest::Click(run.world, "CoinRewardButton"));
    // The new click puts the offer back in place of "No ad right now"; 14 is twice the run's 7.
    EXPECT_EQ(coin.text->GetText(), "Ad: +14 G");
    run.world.RunSeconds(8.0f);
    // The ad's 14 coins come on top of the 7 paid at death, 7 + 14 = 21, while the score field
    // itself goes from 7 to 14.
    EXPECT_EQ(run.Game().score, 14);
    EXPECT_EQ(run.Manager().gCoin, 21);
}

TEST(HonestAds, TheMenusGiftButtonStopsSpinningWhenNoAdLoads) {
    testing_support::GameWorld game;
    game.Load(0);
    game.Frames(3);
    engine::SceneObject& watch = *game.World().Find("WatchAdButton");
    auto* caption = watch.GetInChildren<engine::RichText>();
    EXPECT_EQ(caption->GetText(), "Ad: open a gift");
    game.Engine().Ads().SetMode(engine::AdFillMode::FailToLoad);
    ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
    // The spinner is a child of the button named "Loading", and the tests dereference it
    // unchecked, so renaming it in the scene breaks them.
    engine::SceneObject* loading = watch.FindChild("Loading");
    EXPECT_TRUE(loading->ActiveSelf());
    game.RunSeconds(1.0f);
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(caption->GetText(), "No ad right now");
}

// Load and countdown add up to 0.8 s, so an ad is over well within the 2 or 3 s the gift tests
// wait.
tiltstreak::GameEngineDef QuickGiftAds() {
    tiltstreak::GameEngineDef def;
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    def.ads.loadSeconds = 0.3f;
    def.ads.countdownSeconds = 0.5f;
    return def;
}

// A second tap used to start a second load whose ad replaced the first on screen, and the first
// ad's reward died with it.
TEST(HonestAds, AQuickSecondTapOnTheGiftButtonKeepsTheOneGift) {
    testing_support::GameWorld game(QuickGiftAds());
    game.Load(0);
    game.Frames(3);
    engine::SceneObject& watch = *game.World().Find("WatchAdButton");
    ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
    // Kept short so that the second tap lands inside the 0.3 s load.
    game.Frames(2);
    // The result is ignored on purpose: whether the button takes this tap does not matter, as long
    // as it starts no second load.
    menutest::Click(game, "WatchAdButton");
    game.RunSeconds(3.0f);
    EXPECT_EQ(game.Engine().Ads().LoadCount(), 1);
    // One gift is 20 coins, so a second payment would show as 40.
    EXPECT_EQ(game.Settings().GetInt("gCoin", 0), 20);
    EXPECT_FALSE(watch.FindChild("Loading")->ActiveSelf());
}

TEST(HonestAds, AGiftAdClosedUnpaidLetsThePlayerAskAgain) {
    testing_support::GameWorld game(QuickGiftAds());
    game.Load(0);
    game.Frames(3);
    engine::SceneObject& watch = *game.World().Find("WatchAdButton");
    // Overrides the WatchToEnd set by QuickGiftAds, so this ad closes without paying.
    game.Engine().Ads().SetAutoMode(engine::AdAutoMode::CloseAtOnce);
    ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
    game.RunSeconds(2.0f);
    EXPECT_EQ(game.Settings().GetInt("gCoin", 0), 0);
    EXPECT_FALSE(watch.FindChild("Loading")->ActiveSelf());

    game.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
    ASSERT_TRUE(menutest::Click(game, "WatchAdButton"));
    game.RunSeconds(3.0f);
    // The count runs over the whole test: one load for the closed ad and one for the watched ad,
    // of which the second alone paid 20.
    EXPECT_EQ(game.Engine().Ads().LoadCount(), 2);
    EXPECT_EQ(game.Settings().GetInt("gCoin", 0), 20);
}

// Maps two opposite corners to the screen and sorts them, so a flipped axis still gives a positive
// width and height. Two corners are enough only for an unrotated element, and the object must have
// a RectTransform.
engine::UiRect ScreenRect(const engine::SceneObject& object) {
    const auto* rect = object.Get<engine::RectTransform>();
    const engine::UiRect local = rect->Rect();
    const engine::Affine2D toScreen = rect->LocalToScreen();
    const engine::Vector2 a = toScreen.Apply(local.Min());
    const engine::Vector2 b = toScreen.Apply(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: x from 0 to 10
// beside x from 10 to 20 gives 10 < 10, which is false.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The death panel says what the run paid and what each ad gives or takes, in numbers, and a
// doubling behind it leaves the run's streak bar and count hidden.
TEST(HonestAds, TheDeathPanelTellsTheRunsNumbersAndWhatEachAdGivesOrTakes) {
    // Expected texts per language. The two summaries differ in the coins alone, 7 and then 7 + 14
    // = 21; the revive's price equals the 7 coins the run paid.
    struct Case {
        const char* language;
        const char* summary;
        const char* coin;
        const char* revive;
        const char* summaryDoubled;
    };
    // A no-break space keeps the health with its number when the caption takes two lines.
    for (const Case& c : {Case{"English", "Score 7 · best 7 · +7 G", "Ad: +14 G",
                               "Ad: revive, 1\u00A0health, −7 G", "Score 7 · best 7 · +21 G"},
                          Case{"Deutsch", "Punkte 7 · Rekord 7 · +7 G", "Werbung: +14 G",
                               "Werbung: +1\u00A0Leben, −7 G", "Punkte 7 · Rekord 7 · +21 G"}}) {
        SCOPED_TRACE(c.language);
        RunFixture run;
        // Stored before Load(1), so the scene whose captions are read below is loaded under this
        // language.
        run.world.Settings().SetString(tiltstreak::keys::language, c.language);
        run.world.Load(1);
        DieWithSevenCoins(run);
        EXPECT_EQ(run.Game().summaryText->GetText(), c.summary);
        EXPECT_EQ(RewardButtonOf(run, "CoinRewardButton").text->GetText(), c.coin);
        EXPECT_EQ(RewardButtonOf(run, "ReviveRewardButton").text->GetText(), c.revive);

        run.world.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
        ASSERT_TRUE(menutest::Click(run.world, "CoinRewardButton"));
        run.world.RunSeconds(8.0f);
        EXPECT_EQ(run.Manager().gCoin, 21);
        // The run's score stays what it was; the coins paid grow by the ad's.
        EXPECT_EQ(run.Game().summaryText->GetText(), c.summaryDoubled);
        // "Coins doubled!" takes the place of the spent offer, on top of nothing.
        const engine::SceneObject& said = run.Game().doubleCoinText->Object();
        EXPECT_TRUE(said.ActiveInHierarchy());
        EXPECT_FALSE(run.world.World().Find("CoinRewardButton")) << "the spent offer goes";
        const engine::UiRect saidRect = ScreenRect(said);
        for (const char* other : {"RunSummary", "HighScore", "ReviveRewardButton", "RetryButton",
                                  "MenuButton"}) {
            // An element that cannot be found covers nothing, so a missing name is skipped and
            // does not fail the test.
            const engine::SceneObject* object = run.world.World().Find(other);
            if (object == nullptr)
                continue;
            EXPECT_FALSE(Overlap(saidRect, ScreenRect(*object))) << other;
        }
        EXPECT_EQ(tiltstreak::StreakSystem::Instance->streak, 0);
        EXPECT_EQ(tiltstreak::StreakSystem::Instance->streakText->GetText(), "");
    }
}

}  // namespace
