/*
 * Drives the built-in ad provider in a world stepped at 60 frames a second and checks which ad
 * events arrive, how often and when. Scripted taps act as the player, while event counters and a
 * triangle-counting backend record the outcome. With a provider in the world, results come on
 * later frames, so the tests step the world between a call and its check; the last test has no
 * world and gets its failure inside Load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/Ads.h"
#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// The world comes first because the two references are bound to systems added to it, and members
// are initialised in the order they are declared.
struct AdWorld {
    World world;
    ScriptedInput& script;
    BuiltInAdProvider& ads;

    explicit AdWorld(AdFillMode mode, AdAutoMode autoMode = AdAutoMode::Off)
        : script(*world.AddSystem<InputSystem>().SourceAs<ScriptedInput>()),
          ads(world.AddSystem<BuiltInAdProvider>(Def(mode, autoMode))) {}

    static BuiltInAdProviderDef Def(AdFillMode mode, AdAutoMode autoMode) {
        BuiltInAdProviderDef def;
        def.mode = mode;
        def.autoMode = autoMode;
        // Distinct times let a test stop between them: an ordinary load takes 0.2 s, a delayed one
        // 1 s, and the countdown of a shown ad 2 s.
        def.loadSeconds = 0.2f;
        def.delaySeconds = 1.0f;
        def.countdownSeconds = 2.0f;
        return def;
    }
    // Runs whole frames until the asked time has passed, so 0.5 s is 30 frames, or 31 if the
    // rounded sum falls just short. Checks should therefore stay a few frames away from a limit.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds)
            world.Frame(frameSeconds);
    }
    // Loads `ad`, waits for the fill and puts it on screen.
    template <class Ad>
    void LoadAndShow(Ad& ad) {
        ad.Load(AdRequest{});
        Seconds(0.5f);
        // A failed ASSERT returns from this helper only, so the ad is not shown but the calling
        // test goes on.
        ASSERT_TRUE(ad.IsLoaded());
        ad.Show();
    }
};

// Counts every event of a rewarded ad.
struct RewardedCounts {
    int earned = 0, failedToShow = 0, failedToLoad = 0, closed = 0;
    explicit RewardedCounts(RewardedAd& ad) {
        ad.OnUserEarnedReward.AddListener([this] { ++earned; });
        ad.OnAdFailedToShow.AddListener([this] { ++failedToShow; });
        ad.OnAdFailedToLoad.AddListener([this] { ++failedToLoad; });
        ad.OnAdClosed.AddListener([this] { ++closed; });
    }
};

// Counts the triangles that reach the screen.
class CountingBackend : public RenderBackend {
public:
    int Width() const override { return Screen::Width(); }
    int Height() const override { return Screen::Height(); }
    TextureId CreateTexture(int, int, const uint32_t*) override { return 0; }
    void Clear(const Color&) override {}
    void DrawGeometry(TextureId, const RenderVertex*, int, const int*, int indexCount) override {
        triangles += indexCount / 3;
    }
    void Present() override {}
    bool SavePng(const std::string&) override { return false; }
    int triangles = 0;
};

Vector2 CloseButtonCentre() {
    const AdOverlay::Box box = AdOverlay::CloseButton(Screen::Width(), Screen::Height());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace

TEST(BuiltInAdProvider, RewardedAdInEachModeFiresTheRightEventsOnce) {
    struct Case {
        AdFillMode mode;
        bool loads;
        int earned, failedToShow, failedToLoad, closed;
    };
    const Case cases[] = {
        {AdFillMode::Fill, true, 1, 0, 0, 1},
        {AdFillMode::Delay, true, 1, 0, 0, 1},
        {AdFillMode::FailToLoad, false, 0, 0, 1, 0},
        {AdFillMode::FailToShow, true, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        AdWorld w(c.mode, AdAutoMode::WatchToEnd);
        RewardedAd ad("unit-rewarded");
        RewardedCounts counts(ad);
        ad.Load(AdRequest{});
        EXPECT_FALSE(ad.IsLoaded()) << "a load never completes inside Load";
        // Long enough for the 1 s delay as well as the 0.2 s load, so one wait serves all four
        // modes.
        w.Seconds(1.5f);
        ASSERT_EQ(ad.IsLoaded(), c.loads);
        if (c.loads) {
            ad.Show();
            EXPECT_FALSE(ad.IsLoaded()) << "showing clears the loaded state";
        }
        // Twice the 2 s countdown, which leaves time for a reward or a close fired a second time
        // to show up in the counts.
        w.Seconds(4.0f);
        EXPECT_EQ(counts.earned, c.earned);
        EXPECT_EQ(counts.failedToShow, c.failedToShow);
        EXPECT_EQ(counts.failedToLoad, c.failedToLoad);
        EXPECT_EQ(counts.closed, c.closed);
        EXPECT_FALSE(w.ads.IsShowing());
    }
}

TEST(BuiltInAdProvider, DelayModeHoldsTheLoadBack) {
    AdWorld w(AdFillMode::Delay);
    InterstitialAd ad("unit-interstitial");
    ad.Load(AdRequest{});
    w.Seconds(0.5f);
    EXPECT_FALSE(ad.IsLoaded());
    // 1.1 s in all: past the 1 s delay but short of 1.2 s, so the delay replaces the usual load
    // time and is not added to it.
    w.Seconds(0.6f);
    EXPECT_TRUE(ad.IsLoaded());
}

TEST(BuiltInAdProvider, PaysWhenTheCountdownEndsAndTheCloseButtonClosesAfterwards) {
    AdWorld w(AdFillMode::Fill);
    RewardedAd ad("unit-rewarded");
    RewardedCounts counts(ad);
    w.LoadAndShow(ad);
    w.Seconds(1.0f);
    EXPECT_TRUE(w.ads.IsShowing());
    EXPECT_EQ(counts.earned, 0);
    // 2.2 s after showing, just past the countdown. Auto mode is off, so the ad stays up until the
    // button is tapped.
    w.Seconds(1.2f);
    EXPECT_EQ(counts.earned, 1) << "paid at the end of the countdown, before closing";
    EXPECT_TRUE(w.ads.IsShowing());

    w.script.TapPointer(CloseButtonCentre());
    w.Seconds(0.1f);
    EXPECT_FALSE(w.ads.IsShowing());
    EXPECT_EQ(counts.earned, 1);
    EXPECT_EQ(counts.closed, 1);
}

TEST(BuiltInAdProvider, ClosingEarlyPaysNothingAndThePressNeverReachesTheGame) {
    AdWorld w(AdFillMode::Fill);
    RewardedAd ad("unit-rewarded");
    RewardedCounts counts(ad);
    w.LoadAndShow(ad);
    w.Seconds(0.5f);

    // A press beside the button is taken by the overlay too.
    w.script.TapPointer({10.0f, 10.0f});
    // A single frame, so the check reads the frame in which the press arrives; after several the
    // press could be over and the check would prove nothing.
    w.world.Frame(frameSeconds);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(w.ads.IsShowing());

    w.script.TapPointer(CloseButtonCentre());
    w.world.Frame(frameSeconds);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(w.ads.IsShowing());
    // Runs beyond what was left of the countdown, to show that a closed ad does not pay later.
    w.Seconds(3.0f);
    EXPECT_EQ(counts.earned, 0);
    EXPECT_EQ(counts.closed, 1);

    // Once the ad is gone, presses reach the game again.
    w.script.TapPointer({10.0f, 10.0f});
    w.world.Frame(frameSeconds);
    EXPECT_TRUE(Input::GetPointerDown());
}

TEST(BuiltInAdProvider, ShowingWithoutALoadedAdFailsOnALaterFrame) {
    AdWorld w(AdFillMode::Fill);
    RewardedAd ad("unit-rewarded");
    RewardedCounts counts(ad);
    ad.Show();
    EXPECT_EQ(counts.failedToShow, 0) << "never delivered inside Show";
    w.Seconds(0.1f);
    EXPECT_EQ(counts.failedToShow, 1);
    EXPECT_FALSE(w.ads.IsShowing());
}

TEST(BuiltInAdProvider, InterstitialShowsAnOverlayThatClosesItselfInAutoMode) {
    AdWorld w(AdFillMode::Fill, AdAutoMode::WatchToEnd);
    InterstitialAd ad("unit-interstitial");
    int closed = 0;
    ad.OnAdClosed.AddListener([&] { ++closed; });
    w.LoadAndShow(ad);
    EXPECT_FALSE(ad.IsLoaded());

    CountingBackend backend;
    // Drawn by hand into the counting backend, so the triangles come from the overlay alone.
    w.ads.Overlay().Draw(backend);
    EXPECT_GT(backend.triangles, 0) << "the ad covers the game while shown";
    w.Seconds(2.5f);
    EXPECT_FALSE(w.ads.IsShowing());
    EXPECT_EQ(closed, 1);
    backend.triangles = 0;
    w.ads.Overlay().Draw(backend);
    EXPECT_EQ(backend.triangles, 0);
}

TEST(BuiltInAdProvider, RewardedInterstitialHandsOverTheAdOrTheError) {
    for (AdFillMode mode : {AdFillMode::Fill, AdFillMode::FailToLoad}) {
        AdWorld w(mode, AdAutoMode::WatchToEnd);
        std::shared_ptr<RewardedInterstitialAd> loaded;
        std::optional<AdError> error;
        int calls = 0, rewards = 0;
        // The callback writes to locals by reference, so they must outlive the frames below in
        // which it runs.
        RewardedInterstitialAd::Load(
            "unit-ri", AdRequest{},
            [&](std::shared_ptr<RewardedInterstitialAd> ad, const std::optional<AdError>& e) {
                ++calls;
                loaded = std::move(ad);
                error = e;
            });
        w.Seconds(0.5f);
        ASSERT_EQ(calls, 1);
        if (mode == AdFillMode::FailToLoad) {
            EXPECT_EQ(loaded, nullptr);
            EXPECT_TRUE(error.has_value());
            continue;
        }
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->UnitId(), "unit-ri");
        EXPECT_FALSE(error.has_value());
        loaded->Show([&](const AdReward&) { ++rewards; });
        w.Seconds(3.0f);
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(calls, 1);
    }
}

TEST(BuiltInAdProvider, AnAdDroppedWhileLoadingHearsNothingAndNothingBreaks) {
    AdWorld w(AdFillMode::Fill);
    {
        // The ad is destroyed with its 0.2 s load still pending, and the frames after it carry
        // that load past its due time.
        RewardedAd ad("unit-rewarded");
        ad.Load(AdRequest{});
    }
    w.Seconds(0.5f);
    EXPECT_EQ(w.ads.LoadCount(), 1);
}

TEST(BuiltInAdProvider, WithoutAServiceLoadsFailAtOnce) {
    // Depends on the worlds of earlier tests having taken their provider down with them; a service
    // left behind would change what Load does.
    ASSERT_EQ(AdsService::Current(), nullptr);
    RewardedAd ad("unit-rewarded");
    RewardedCounts counts(ad);
    ad.Load(AdRequest{});
    EXPECT_EQ(counts.failedToLoad, 1);
    EXPECT_FALSE(ad.IsLoaded());
}
