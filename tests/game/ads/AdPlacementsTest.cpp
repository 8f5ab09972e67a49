/*
 * Exercises the rewarded, interstitial and gift ad managers against an ad service whose outcome
 * and timings each test sets up front. A small panel assembled in code takes the place of the
 * death panel, and listeners on its two buttons count the rewards. Each manager gets its ids,
 * state and references before the first frame runs. After that the tests make requests, step time
 * so that loading, showing and paying can happen, and read back button state, unit ids, reward
 * counts and the number of ads shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/ui/UI.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardButton.h"
#include "game/ads/RewardedInterstitialManager.h"
#include "game/ads/RewardedManager.h"
#include "support/GameWorld.h"

using namespace tiltstreak;
using engine::SceneObject;

namespace {

// Loading takes 0.1 s and the countdown 0.2 s, so a whole ad fits easily into the half second or
// second that the tests run. WatchToEnd lets the ad finish without any pointer input.
tiltstreak::GameEngineDef FastAds(engine::AdFillMode mode) {
    tiltstreak::GameEngineDef def;
    def.ads.mode = mode;
    def.ads.autoMode = engine::AdAutoMode::WatchToEnd;
    def.ads.loadSeconds = 0.1f;
    def.ads.countdownSeconds = 0.2f;
    return def;
}

// A death panel's two rewarded buttons and their placement, built at run time.
struct RewardedPanel {
    // The listeners capture this, so the panel has to stay where it was built: a copy's rewards
    // would still be counted in the original. It also keeps a reference to the game's world, so it
    // must be declared after the game.
    explicit RewardedPanel(testing_support::GameWorld& game) : world(game.World()) {
        SceneObject& root = world.CreateObject("DeathPanel");
        coin = &MakeButton(root, "CoinRewardButton");
        revive = &MakeButton(root, "ReviveRewardButton");
        manager = &world.CreateObject("Ads", &root).Add<RewardedManager>();
        manager->releaseId = "release-rewarded";
        manager->testId = "test-rewarded";
        manager->coinButton = coin;
        manager->reviveButton = revive;
        coin->rewardedEvent.AddListener([this] { ++coinRewards; });
        revive->rewardedEvent.AddListener([this] { ++reviveRewards; });
    }

    // Builds a button in its idle look, with the loading and forbidden marks hidden. The
    // RewardButton's own button field is not assigned here, although Usable reads it; the engine
    // Button is added first, on the same object.
    RewardButton& MakeButton(SceneObject& parent, const std::string& name) {
        SceneObject& object = world.CreateObject(name, &parent);
        object.Add<engine::Button>();
        RewardButton& button = object.Add<RewardButton>();
        button.loading = world.CreateObject("Loading", &object);
        button.image = world.CreateObject("Image", &object);
        button.forbidden = world.CreateObject("Forbidden", &object);
        button.text = world.CreateObject("Text", &object).Add<engine::RichText>("x");
        button.loading->SetActive(false);
        button.forbidden->SetActive(false);
        return button;
    }

    // Dereferences the button field, which this struct never sets, so the tests run a frame before
    // the first call.
    static bool Usable(const RewardButton& b) { return b.button->interactable; }

    engine::World& world;
    RewardButton* coin = nullptr;
    RewardButton* revive = nullptr;
    RewardedManager* manager = nullptr;
    int coinRewards = 0;
    int reviveRewards = 0;
};

}  // namespace

TEST(AdPlacements, TestStateLoadsTheTestUnitAndReleaseTheReleaseUnit) {
    for (bool test : {true, false}) {
        SCOPED_TRACE(test ? "test" : "release");
        testing_support::GameWorld game(FastAds(engine::AdFillMode::Fill));
        RewardedPanel panel(game);
        panel.manager->adState = test ? RewardedAdState::Test : RewardedAdState::Release;
        auto& interstitial = game.World().CreateObject("Interstitial").Add<InterstitialManager>();
        interstitial.adState = test ? IntersitialAdState::Test : IntersitialAdState::Release;
        // Both ids are filled in on each pass, so a manager that picks the wrong unit fails with a
        // wrong id and not with an empty one.
        interstitial.releaseId = "release-interstitial";
        interstitial.testId = "test-interstitial";
        auto& gift = game.World().CreateObject("Gift").Add<RewardedInterstitialManager>();
        gift.adState =
            test ? RewardedInterstitialAdState::Test : RewardedInterstitialAdState::Release;
        gift.releaseId = "release-gift";
        gift.testId = "test-gift";
        game.Frames(1);
        // Only the gift is asked for here. The rewarded and interstitial managers must hold an ad
        // without any request from the test, and 0.5 s is ample for a load of 0.1 s.
        gift.RequestAds();
        game.RunSeconds(0.5f);
        ASSERT_TRUE(gift.rAd);
        EXPECT_EQ(gift.rAd->UnitId(), test ? "test-gift" : "release-gift");
        ASSERT_TRUE(panel.manager->rAd && interstitial.interstitial);
        EXPECT_EQ(panel.manager->id, test ? "test-rewarded" : "release-rewarded");
        EXPECT_EQ(panel.manager->rAd->UnitId(), panel.manager->id);
        EXPECT_EQ(interstitial.interstitial->UnitId(),
                  test ? "test-interstitial" : "release-interstitial");
    }
}

TEST(AdPlacements, RewardedRequestRunsLoadingShowAndRewardForEachButton) {
    // Expected state after the ad has ended. A coin reward spends both buttons, while a revive
    // spends only itself and leaves the coin usable. The type "other" matches neither button, so
    // nothing is paid or spent, yet both stay unusable until Activate is called.
    struct Case {
        const char* type;
        int coinRewards, reviveRewards;
        bool coinUsable, reviveUsable, coinForbidden, reviveForbidden;
    };
    // A button that shows the forbidden mark is spent: it acts disabled as it looks.
    const Case cases[] = {
        {"coin", 1, 0, false, false, true, true},
        {"revive", 0, 1, true, false, false, true},
        {"other", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        testing_support::GameWorld game(FastAds(engine::AdFillMode::Fill));
        RewardedPanel panel(game);
        game.Frames(1);

        // A request blocks both buttons, whichever one asked, so that no second request can start
        // from the other. Only the asking button shows its loading mark, and "other" shows none.
        panel.manager->RequestAds(c.type);
        EXPECT_EQ(panel.coin->loading->ActiveSelf(), std::string(c.type) == "coin");
        EXPECT_EQ(panel.revive->loading->ActiveSelf(), std::string(c.type) == "revive");
        EXPECT_FALSE(RewardedPanel::Usable(*panel.coin));
        EXPECT_FALSE(RewardedPanel::Usable(*panel.revive));

        // Loaded and shown: both loading marks hide while the ad is on screen.
        for (int i = 0; i < 60 && !game.Engine().Ads().IsShowing(); ++i)
            game.Frames(1);
        // The wait ends on the first frame with an ad on screen and is capped at 60 frames.
        // Running a fixed second instead would go past the 0.2 s countdown and miss the state
        // between showing and paying.
        ASSERT_TRUE(game.Engine().Ads().IsShowing());
        EXPECT_FALSE(panel.coin->loading->ActiveSelf());
        EXPECT_FALSE(panel.revive->loading->ActiveSelf());
        // The request flag drops as soon as the ad shows, not when it closes.
        EXPECT_FALSE(panel.manager->isAdRequested);

        game.RunSeconds(1.0f);
        EXPECT_FALSE(game.Engine().Ads().IsShowing());
        EXPECT_EQ(panel.coinRewards, c.coinRewards);
        EXPECT_EQ(panel.reviveRewards, c.reviveRewards);
        EXPECT_EQ(RewardedPanel::Usable(*panel.coin), c.coinUsable);
        EXPECT_EQ(RewardedPanel::Usable(*panel.revive), c.reviveUsable);
        EXPECT_EQ(panel.coin->forbidden->ActiveSelf(), c.coinForbidden);
        EXPECT_EQ(panel.revive->forbidden->ActiveSelf(), c.reviveForbidden);
        EXPECT_EQ(panel.coin->image->ActiveSelf(), !c.coinForbidden);
        // Activate lifts the temporary block but not a spent mark: after "other" both buttons
        // become usable, after "coin" neither does, and after "revive" only the coin is.
        panel.coin->Activate();
        panel.revive->Activate();
        EXPECT_EQ(RewardedPanel::Usable(*panel.coin), !c.coinForbidden);
        EXPECT_EQ(RewardedPanel::Usable(*panel.revive), !c.reviveForbidden);
        if (c.coinForbidden) {
            EXPECT_FLOAT_EQ(panel.coin->text->GetTransform().LocalScale().x, 0.7f);
            EXPECT_FLOAT_EQ(panel.coin->text->GetTransform().LocalScale().z, 0.0f);
        }
    }
}

// With FailToShow the ad loads but never gets on screen, so no reward may be counted and the block
// set by the request has to be undone.
TEST(AdPlacements, FailedShowReleasesBothButtonsButABannedOneStaysUnusable) {
    testing_support::GameWorld game(FastAds(engine::AdFillMode::FailToShow));
    RewardedPanel panel(game);
    game.Frames(1);
    // The ban comes before the request, so the release after the failed show meets a button that
    // is already banned. Neither that release nor a direct Activate may make it usable again.
    panel.revive->Ban();
    EXPECT_FALSE(panel.revive->text->Object().ActiveSelf());
    EXPECT_FALSE(panel.revive->image->ActiveSelf());

    panel.manager->RequestAds("coin");
    game.RunSeconds(1.0f);
    EXPECT_EQ(panel.coinRewards, 0);
    EXPECT_TRUE(RewardedPanel::Usable(*panel.coin));
    EXPECT_FALSE(RewardedPanel::Usable(*panel.revive));
    panel.revive->Activate();
    EXPECT_FALSE(RewardedPanel::Usable(*panel.revive));
}

// The panel covers the screen while the ad loads, and gives up at once on a failed load or after
// a few seconds without one, so it never holds the death panel's buttons for good; an ad that
// comes after that is not shown over the panel.
TEST(AdPlacements, InterstitialPanelCoversTheScreenUntilTheAdShowsOrNoneCan) {
    struct Case {
        engine::AdFillMode mode;
        float delaySeconds;
        bool coveredAtHalfASecond;
        int shows;
    };
    for (const Case& c : {Case{engine::AdFillMode::Fill, 0.0f, false, 1},
                          Case{engine::AdFillMode::FailToLoad, 0.0f, false, 0},
                          Case{engine::AdFillMode::Delay, 60.0f, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        tiltstreak::GameEngineDef def = FastAds(c.mode);
        // The delay has to be in the definition before the world is built from it.
        def.ads.delaySeconds = c.delaySeconds;
        testing_support::GameWorld game(def);
        SceneObject& object = game.World().CreateObject("Interstitial");
        auto& manager = object.Add<InterstitialManager>();
        manager.adPanel = game.World().CreateObject("AdPanel");
        manager.adPanel->SetActive(false);
        game.Frames(1);

        manager.Request();
        // Checked before any frame runs: the cover must go up within the request itself, leaving
        // no frame in which the panel below could be pressed.
        EXPECT_TRUE(manager.adPanel->ActiveSelf());
        game.RunSeconds(0.5f);
        EXPECT_EQ(manager.adPanel->ActiveSelf(), c.coveredAtHalfASecond);
        // Together with the half second above, this passes the give-up time measured from the
        // request, so the delayed case must have dropped its cover by now.
        game.RunSeconds(InterstitialManager::giveUpSeconds);
        EXPECT_FALSE(manager.adPanel->ActiveSelf());
        // Another 60 s takes the clock beyond the 60 s delay, so the late ad has had time to
        // arrive. The show count must still be 0 in that case.
        game.RunSeconds(60.0f);
        EXPECT_EQ(game.Engine().Ads().ShowCount(), c.shows);
    }
}
