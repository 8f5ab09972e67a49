/*
 * Builds the reward card on the main page and the gift pop-up, and connects them by references.
 * The gift timer, the level panel manager and the rewarded ad are components that receive here the
 * buttons, labels and notices they work on. A press on the watch button asks for an ad, and the
 * ad's events for failure or an unpaid close hide the loading arc again. The pop-up is built first
 * because the manager is given a reference to it. Parts that show up later, such as the ticks and
 * the ready notice, are built at once and start inactive.
 */
#include "game/scenes/menu/LevelRewards.h"

#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardedInterstitialManager.h"
#include "game/effects/LoadingSpinner.h"
#include "game/menus/MenuPanel.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/tables/AdUnits.h"
#include "game/scenes/tables/MenuColors.h"
#include "game/shop/GiftPanel.h"
#include "game/shop/GiftTimer.h"
#include "game/shop/LevelPanel.h"
#include "game/shop/LevelPanelManager.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using W = Widgets;

namespace {

constexpr int levelAmounts[] = {20, 35, 50, 75, 100};
constexpr float levelStep = 180.0f;

void ShowCaption(const engine::Ref<TextTranslator>& caption, const char* key) {
    if (!caption)
        return;
    // Apply comes after the new key is set, so that it works with that key. A caption that no
    // longer exists is passed over, since an ad event may arrive late.
    caption->key = key;
    caption->Apply();
}
// Five minutes between two gifts.
constexpr float giftWaitMs = 5.0f * 60.0f * 1000.0f;

// With a step of 180 and a ball radius of 60, the connector is 60 long and centred 90 to the
// right, so it spans 60 to 120 from this ball's centre. The last panel gets a connector of width
// 0, so its `line` still refers to a picture.
void AddLevelPanel(engine::World& world, SceneObject& levels, int amount, float x, bool last) {
    SceneObject& ball = W::Element(world, levels, "Level" + std::to_string(amount),
                                   {.size = {120, 120}, .position = {x, 0}});
    ball.Add<engine::Image>(W::Disc(), menucolors::soft);
    LevelPanel& panel = ball.Add<LevelPanel>();
    panel.amount = amount;
    // The connector runs from this ball's edge to the next one's.
    panel.line = W::Picture(
        world, ball, "Line",
        {.size = {last ? 0.0f : levelStep - 120.0f, 12}, .position = {levelStep / 2.0f, 0}},
        {.color = menucolors::soft});
    panel.text = W::Label(world, ball, "Amount", {.size = {160, 60}, .position = {0, -100}},
                          {.text = "<b>" + std::to_string(amount) + "</b> G",
                           .fontSize = 36,
                           .color = menucolors::soft});
    SceneObject& done = W::Element(world, ball, "Done", {.size = {120, 120}});
    W::Label(world, done, "Check", {.size = {120, 120}, .position = {0, 4}},
             {.text = "\u2713", .fontSize = 70, .color = menucolors::white});
    done.SetActive(false);
    panel.done = done;
}

// Two states that follow the bool `name`: `off` while it is false, `on` while it is true.
std::shared_ptr<const engine::AnimatorController> FollowBool(const std::string& name,
                                                             const engine::AnimationClip& off,
                                                             const engine::AnimationClip& on) {
    // The clips' names double as state names, so the two must differ. One bool drives both
    // directions, so the state follows its latest value and there is no trigger to reset.
    engine::AnimatorControllerBuilder b;
    b.Bool(name);
    b.State(off.Name()).Clip(off);
    b.State(on.Name()).Clip(on);
    b.From(off.Name()).To(on.Name()).When(name, true);
    b.From(on.Name()).To(off.Name()).When(name, false);
    return b.Build();
}

std::shared_ptr<const engine::AnimatorController> ReadyPulse() {
    engine::AnimationClip idle("idle");
    // Idle keys the scale too, so leaving the pulse halfway, say at 1.1, brings the object back to
    // its normal size.
    idle.Scale("", {{0.0f, {1, 1, 1}}});
    engine::AnimationClip pulse("pulse");
    pulse.Scale("", {{0.0f, {1, 1, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.8f, {1, 1, 1}}}).SetLoop(true);
    return FollowBool("ready", idle, pulse);
}

// Hidden at the start; "gain" pops the card in, and its end shrinks the card away before the
// page below takes presses again.
std::shared_ptr<const engine::AnimatorController> GiftPanelAnimation(float dimAlpha) {
    engine::AnimationClip hidden("hidden");
    hidden.Active("Content", {{0.0f, false}});
    engine::AnimationClip open("open");
    open.Active("Content", {{0.0f, true}})
        .Alpha("Content", {{0.0f, 0.0f}, {0.2f, dimAlpha}})
        .Scale("Content/Card",
               {{0.0f, {0.6f, 0.6f, 1}}, {0.18f, {1.05f, 1.05f, 1}}, {0.26f, {1, 1, 1}}});
    engine::AnimationClip close("close");
    // Content stays active until its alpha reaches 0 at 0.2 seconds; switching it off earlier
    // would cut the shrinking short. The fade starts from dimAlpha, where "open" ended, so the dim
    // layer does not jump.
    close.Active("Content", {{0.0f, true}, {0.2f, false}})
        .Alpha("Content", {{0.0f, dimAlpha}, {0.2f, 0.0f}})
        .Scale("Content/Card", {{0.0f, {1, 1, 1}}, {0.2f, {0.3f, 0.3f, 1}}});
    engine::AnimatorControllerBuilder b;
    b.Bool("gain");
    b.State("hidden").Clip(hidden);
    b.State("open").Clip(open);
    b.State("close").Clip(close);
    // No transition leads back to "hidden": after the first gift the panel rests at the end of
    // "close", where Content is inactive as well, and opens again from there.
    b.From("hidden").To("open").When("gain", true);
    b.From("close").To("open").When("gain", true);
    b.From("open").To("close").When("gain", false);
    return b.Build();
}

// The pop-up that announces a level reward, hidden until its "gain" bool is set.
GiftPanel& BuildGiftPanel(engine::World& world, SceneObject& canvas) {
    SceneObject& root = W::Stretched(world, canvas, "GiftPanel");
    SceneObject& content = W::Stretched(world, root, "Content");
    // The dim layer is a button without listeners, so it keeps presses from the page below.
    constexpr float dimAlpha = 0.55f;
    content.Add<engine::Image>(engine::Sprite(), engine::Color{0.0f, 0.0f, 0.0f, dimAlpha});
    content.Add<engine::Button>();
    SceneObject& card =
        W::Element(world, content, "Card", {.size = {760, 640}, .position = {0, 60}});
    card.Add<engine::Image>(W::RoundedBox({760, 640}, 56), menucolors::white);
    W::Caption(world, card, "Title", {.size = {700, 90}, .position = {0, 210}}, "gift_received",
               {.fontSize = 52, .color = menucolors::ink, .bold = true});
    W::Picture(world, card, "Coin", {.size = {150, 150}, .position = {0, 60}},
               {.sprite = W::Disc(), .color = menucolors::gold});
    engine::RichText& amount =
        W::Label(world, card, "Amount", {.size = {700, 120}, .position = {0, -90}},
                 {.fontSize = 96, .color = menucolors::ink, .bold = true});

    // The animator sits on the root because its clips switch Content off; on Content it would be
    // deactivated together with what it has to reopen.
    root.Add<engine::Animator>(GiftPanelAnimation(dimAlpha));

    GiftPanel& gift = root.Add<GiftPanel>();
    gift.text = amount;
    W::TextButton(world, card, "CollectButton", {.size = {420, 130}, .position = {0, -230}},
                  "gift_collect", {0.2f, 0.7f, 0.45f, 1.0f}, [ref = Ref<GiftPanel>(gift)] {
                      if (ref)
                          ref->EndGiftPanel();
                  });
    return gift;
}

// The level-reward card of the main page.
void BuildRewardsCard(engine::World& world, SceneObject& panel, const Ref<GiftPanel>& giftPanel) {
    SceneObject& ads = world.CreateObject("Ads", &panel);
    ads.Add<AdManager>();
    RewardedInterstitialManager& rewardedAd = ads.Add<RewardedInterstitialManager>();
    // Both ids are handed over whatever the mode, and useTestAds decides the state alone, so
    // changing it needs no other edit here.
    rewardedAd.adState = AdUnits::useTestAds ? RewardedInterstitialAdState::Test
                                             : RewardedInterstitialAdState::Release;
    rewardedAd.releaseId = AdUnits::rewardedInterstitial.releaseId;
    rewardedAd.testId = AdUnits::rewardedInterstitial.testId;

    SceneObject& card =
        W::Element(world, panel, "Rewards", {.size = {1000, 620}, .position = {0, -420}});
    card.Add<engine::Image>(W::RoundedBox({1000, 620}, 48), menucolors::card);
    GiftTimer& timer = card.Add<GiftTimer>();
    timer.msToWait = giftWaitMs;
    // The title says what the timer does: a gift every so many minutes.
    engine::RichText& title =
        W::Caption(world, card, "Title", {.size = {900, 80}, .position = {0, 250}}, "gift_title",
                   {.fontSize = 50, .color = menucolors::ink, .bold = true});
    // The number comes from the same constant as the timer's wait, 300000 / 60000 = 5, so the
    // title follows when the wait is changed.
    title.Get<TextTranslator>()->fill = [](const std::string& text) {
        return TextTranslator::FillNumber(text, static_cast<long long>(giftWaitMs / 60000.0f));
    };

    SceneObject& levels =
        W::Element(world, card, "Levels", {.size = {1000, 200}, .position = {0, 110}});
    LevelPanelManager& manager = levels.Add<LevelPanelManager>();
    manager.lockColor = menucolors::soft;
    manager.unlockColor = {0.2f, 0.7f, 0.45f, 1.0f};
    manager.giftPanel = giftPanel;
    const int count = static_cast<int>(std::size(levelAmounts));
    // Centres the row on its parent: five balls start at -180 * 4 / 2 = -360 and end at 360. The
    // start adapts to the length of levelAmounts, but six balls would reach 510 to each side, past
    // the row's half width of 500.
    const float first = -levelStep * (count - 1) / 2.0f;
    for (int i = 0; i < count; ++i)
        AddLevelPanel(world, levels, levelAmounts[i], first + levelStep * i, i == count - 1);

    SceneObject& finished =
        W::Element(world, card, "Finished", {.size = {900, 50}, .position = {0, -5}});
    W::Caption(world, finished, "Text", {.size = {900, 50}}, "gift_finished",
               {.fontSize = 34, .color = {0.2f, 0.7f, 0.45f, 1.0f}});
    finished.SetActive(false);
    manager.finished = finished;

    Ref<RewardedInterstitialManager> adRef(rewardedAd);
    // Built without an action, because the listener added below needs the caption and the loading
    // arc, which exist only once the button does.
    engine::Button& watch =
        W::TextButton(world, card, "WatchAdButton", {.size = {520, 130}, .position = {0, -110}},
                      "ad_offer_gift", {0.9f, 0.45f, 0.3f, 1.0f});
    // Beside the button, in its colour: on the button it would cover the caption.
    SceneObject& loading =
        W::Element(world, watch.Object(), "Loading", {.size = {70, 70}, .position = {-315, 0}});
    loading.Add<engine::Image>(W::LoadingArc(), engine::Color{0.9f, 0.45f, 0.3f, 1.0f});
    loading.Add<LoadingSpinner>();
    loading.SetActive(false);
    Ref<TextTranslator> caption = watch.Object().GetInChildren<TextTranslator>();
    watch.onClick.AddListener([adRef, caption, loadingRef = Ref<SceneObject>(loading)] {
        // Presses are ignored while isAdRequested is set, so a second tap neither starts another
        // request nor touches the caption.
        if (!adRef || adRef->isAdRequested)
            return;
        if (loadingRef)
            loadingRef->SetActive(true);
        // Puts the offer back in case an earlier try left "ad_unavailable" on the button. Arc and
        // caption are set before RequestAds, so a failure raised during that call has the last
        // word.
        ShowCaption(caption, "ad_offer_gift");
        adRef->RequestAds();
    });
    // No ad to be had: the button says so instead of spinning.
    rewardedAd.OnAdUnavailable.AddListener([caption, loadingRef = Ref<SceneObject>(loading)] {
        if (loadingRef)
            loadingRef->SetActive(false);
        ShowCaption(caption, "ad_unavailable");
    });
    // Unlike a missing ad, this leaves the caption alone, so the button goes on offering the gift.
    rewardedAd.OnAdClosedUnpaid.AddListener([loadingRef = Ref<SceneObject>(loading)] {
        if (loadingRef)
            loadingRef->SetActive(false);
    });
    // The notice spans 217 to 273 across and 22 to 78 up, so it overhangs the button's top-right
    // corner at 260 and 65.
    SceneObject& notice =
        W::Element(world, watch.Object(), "ReadyNotice", {.size = {56, 56}, .position = {245, 50}});
    notice.Add<engine::Image>(W::Disc(), menucolors::red);
    W::Label(world, notice, "Mark", {.size = {56, 56}, .position = {0, 2}},
             {.text = "!", .fontSize = 40, .color = menucolors::white});
    notice.SetActive(false);
    watch.Object().Add<engine::Animator>(ReadyPulse());

    manager.watchAdButton = watch;
    manager.watchAdLoading = loading.Get<engine::Image>();
    timer.ClickButton = watch;
    timer.readyNotice = notice;
    timer.Time = W::Caption(world, card, "Time", {.size = {900, 60}, .position = {0, -230}},
                            "gift_hint", {.fontSize = 36, .color = menucolors::soft});
}

}  // namespace

void LevelRewards::Build(engine::World& world, SceneObject& canvas, const MenuPages& pages) {
    // The pop-up is the canvas's last child, so it draws above every page.
    GiftPanel& gift = BuildGiftPanel(world, canvas);
    BuildRewardsCard(world, pages.main->Object(), gift);
}

}  // namespace tiltstreak
