/*
 * Plays whole runs up to the player's death and checks how the death panel, its two rewarded
 * buttons and the interstitial affect the run. The usual path is half a second of play, a kill, a
 * wait until the panel is open and the score is paid, then a click and a wait for the ad. Coins,
 * score, button marks and the active scene show the result. Each pass builds its own world, so no
 * coins or spent buttons carry over.
 */
#include <gtest/gtest.h>

#include "engine/ads/Ads.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardButton.h"
#include "game/gameplay/RunFixture.h"
#include "support/MenuTestKit.h"

using testing_support::RunFixture;

namespace {
// Gives a null ref when the scene has no object of that name, so callers assert on the result
// before using it.
engine::Ref<tiltstreak::RewardButton> RewardButtonOf(RunFixture& run, const char* name) {
    engine::SceneObject* object = run.world.World().Find(name);
    return object ? object->GetInChildren<tiltstreak::RewardButton>() : nullptr;
}
}  // namespace

TEST(DeathPanelAds, EveryFifthDeathRequestsAnInterstitial) {
    // The kill adds one to the stored count: 3 becomes the fourth death, which brings no ad, and 4
    // becomes the fifth, which does.
    for (int stored : {3, 4}) {
        SCOPED_TRACE(stored);
        RunFixture run;
        run.world.Settings().SetInt("DieStreak", stored);
        run.world.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
        run.world.RunSeconds(0.5f);
        ASSERT_TRUE(run.Game().interstitialManager);
        run.Kill();
        const bool fifth = stored == 4;
        // No time has passed since the kill, so the cover must go up as part of the death itself.
        EXPECT_EQ(run.Game().interstitialManager->adPanel->ActiveSelf(), fifth);
        run.world.RunSeconds(1.0f);
        EXPECT_EQ(run.world.Engine().Ads().ShowCount(), fifth ? 1 : 0);
        EXPECT_FALSE(run.Game().interstitialManager->adPanel->ActiveSelf());
    }
}

TEST(DeathPanelAds, TheDeathPanelsRewardedButtonsDoubleTheCoinsOrRevive) {
    for (const char* button : {"CoinRewardButton", "ReviveRewardButton"}) {
        SCOPED_TRACE(button);
        const bool coin = std::string(button) == "CoinRewardButton";
        RunFixture run;
        run.world.Engine().Ads().SetAutoMode(engine::AdAutoMode::WatchToEnd);
        run.world.RunSeconds(0.5f);
        run.Game().score = 7;
        run.Kill();
        // The death panel opens 3 s later; the score is paid 1 s after that.
        run.world.RunSeconds(4.5f);
        // The score is paid one coin to a point, so 7 coins are already there before either button
        // is pressed.
        ASSERT_EQ(run.Manager().gCoin, 7);
        engine::Ref<tiltstreak::RewardButton> coinButton = RewardButtonOf(run, "CoinRewardButton");
        engine::Ref<tiltstreak::RewardButton> reviveButton =
            RewardButtonOf(run, "ReviveRewardButton");
        ASSERT_TRUE(coinButton && reviveButton);
        ASSERT_TRUE(menutest::Click(run.world, button));
        // Long enough for the ad to load, play to its end and close, and for the reward to be paid
        // out.
        run.world.RunSeconds(8.0f);
        if (coin) {
            // The score doubles from 7 to 14, and the new score is paid on top of the earlier
            // payment: 7 + 14 = 21 coins.
            EXPECT_EQ(run.Game().score, 14);
            EXPECT_EQ(run.Manager().gCoin, 21);
            EXPECT_TRUE(run.Game().usedDoubleCoin);
            EXPECT_TRUE(coinButton->forbidden->ActiveSelf());
            EXPECT_FALSE(coinButton->button->interactable);
            // The revive shows the forbidden mark too, so it cannot be pressed either.
            EXPECT_TRUE(reviveButton->forbidden->ActiveSelf());
            EXPECT_FALSE(reviveButton->button->interactable);
            EXPECT_FALSE(menutest::Click(run.world, "ReviveRewardButton"));
        } else {
            EXPECT_FALSE(run.Game().isDead);
            EXPECT_TRUE(run.Player().Object().ActiveSelf());
            // Reviving takes back the 7 coins paid at death, which leaves 0.
            EXPECT_EQ(run.Manager().gCoin, 0);
            EXPECT_TRUE(reviveButton->forbidden->ActiveSelf());
            EXPECT_FALSE(reviveButton->button->interactable);
            // A revive spends only itself; the coin button remains usable.
            EXPECT_TRUE(coinButton->button->interactable);
        }
    }
}

TEST(DeathPanelAds, ARevivePaidWhileTheAdIsUpWaitsForThePlayerToCloseIt) {
    // No automatic mode is set here, unlike in the tests above, so the ad stays on screen until
    // the tap below closes it.
    RunFixture run;
    run.world.RunSeconds(0.5f);
    run.Kill();
    run.world.RunSeconds(4.5f);
    ASSERT_TRUE(menutest::Click(run.world, "ReviveRewardButton"));
    // Long past the ad's countdown, which pays, the player still looks at the ad.
    run.world.RunSeconds(12.0f);
    ASSERT_TRUE(run.world.Engine().Ads().IsShowing());
    // The countdown has run out by now, but the revive must wait: otherwise the run would go on
    // behind the ad, out of the player's sight.
    EXPECT_TRUE(run.Game().isDead);
    EXPECT_FALSE(run.Game().countdown->ActiveSelf());

    // The box is worked out from the current screen size, so the tap at its centre follows the
    // overlay's layout.
    const engine::AdOverlay::Box box =
        engine::AdOverlay::CloseButton(engine::Screen::Width(), engine::Screen::Height());
    run.world.Input().TapPointer({box.x + box.width / 2, box.y + box.height / 2});
    // Enough for the tap to close the ad and bring the player back, but short of the 1 s after
    // which the countdown appears. The further 1.3 s below makes 1.5 s in all, which is past it.
    run.world.RunSeconds(0.2f);
    EXPECT_FALSE(run.world.Engine().Ads().IsShowing());
    EXPECT_FALSE(run.Game().isDead);
    EXPECT_TRUE(run.Player().Object().ActiveSelf());
    // The run goes on from here: the countdown 1 s later, with the revived health point.
    run.world.RunSeconds(1.3f);
    EXPECT_TRUE(run.Game().countdown->ActiveSelf());
    EXPECT_EQ(run.Player().health, 1);
}

// With no interstitial to be had on the fifth death, the death panel's own buttons still work.
TEST(DeathPanelAds, WithNoInterstitialTheDeathPanelStillTakesItsButtons) {
    for (const char* button : {"RetryButton", "MenuButton"}) {
        SCOPED_TRACE(button);
        tiltstreak::GameEngineDef def;
        def.ads.mode = engine::AdFillMode::Delay;
        // Far longer than the whole test, so no ad can arrive while it runs. The definition must
        // be ready before the world is made, which is why this test builds its own world and loads
        // scene 1 itself.
        def.ads.delaySeconds = 600.0f;
        testing_support::GameWorld world(def);
        world.Settings().SetInt("DieStreak", 4);
        world.Load(1);
        world.RunSeconds(0.5f);
        tiltstreak::Game::Instance->score = 3;
        // The stored count is 4, so this death is the fifth and asks for an interstitial.
        for (int i = 0; i < 3; ++i)
            tiltstreak::Game::Instance->player->DecreaseHealth(1);
        // Covers the panel's opening and payout, and gives the interstitial's cover time to give
        // up and uncover the buttons.
        world.RunSeconds(9.0f);
        // A press where a player's finger goes, so a cover over the panel would take it.
        engine::SceneObject& target = *world.World().Find("DiePanel")->FindChild("Card");
        // Only direct children of the card are searched, so a button of the same name elsewhere in
        // the scene cannot be pressed by mistake.
        engine::SceneObject* found = nullptr;
        for (engine::SceneObject* child : target.Children())
            if (child->Name() == button)
                found = child;
        ASSERT_NE(found, nullptr);
        // The ref turns false once the old run's Game is destroyed. Retry ends in scene 1 again,
        // so the scene index alone could not tell a reload from a press that did nothing.
        const engine::Ref<tiltstreak::Game> deadRun = tiltstreak::Game::Instance;
        world.Input().TapPointer(found->Get<engine::RectTransform>()->ScreenCenter());
        world.RunSeconds(2.0f);
        EXPECT_FALSE(deadRun) << "the dead run's scene was left";
        EXPECT_EQ(world.World().ActiveSceneIndex(), std::string(button) == "MenuButton" ? 0 : 1);
    }
}
