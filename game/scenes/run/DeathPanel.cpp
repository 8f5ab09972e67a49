/*
 * Builds the death panel, then the ads that belong to it, and hands the run controller the parts
 * it works with. A press on a rewarded button asks the RewardedManager for an ad by name. When
 * that button's rewardedEvent fires, a routine on the run controller waits until no ad is showing
 * and then calls DoubleCoin or Revive. The panel has to be built before the ads, because the ad
 * code decorates the two buttons it returns. The captions of those buttons read the run's score
 * through a fill function.
 */
#include "game/scenes/run/DeathPanel.h"

#include <string>
#include <utility>

#include "engine/ads/AdsService.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/ads/AdManager.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardButton.h"
#include "game/ads/RewardedManager.h"
#include "game/effects/LoadingSpinner.h"
#include "game/gameplay/DiePanel.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/replay/ReplayViewer.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"
#include "game/scenes/run/PanelParts.h"
#include "game/scenes/tables/AdUnits.h"
#include "game/scenes/tables/ThemePalette.h"
#include "game/text/TextTranslator.h"
#include "game/text/TimedNotice.h"

namespace tiltstreak {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::World;
using P = PanelParts;
using W = Widgets;

namespace {

const Color rewardColor = Color::FromBytes(0xFF, 0xD1, 0x66);

// The rewarded buttons of the panel, whose rewards the ads wire.
struct RewardButtons {
    // These are the objects that P::Button returned. The Button component is looked up among their
    // children when the reward parts are added. The pointers are used only while the scene is
    // being built.
    SceneObject* coin;
    SceneObject* revive;
};

RewardButtons BuildPanel(World& world, const Hud& hud, Game& game) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject* card = nullptr;
    // Frame hands back the card through its last argument. The card must have a child named Title
    // with a RichText, since the next lines use both without a test.
    SceneObject& panel = P::Frame(world, *hud.canvas, "DiePanel", "game_over", card);
    auto& manager = panel.Add<PausePanelManager>();
    panel.Add<DiePanel>().dieText = card->FindChild("Title")->Get<engine::RichText>();

    SceneObject& high =
        W::Element(world, *card, "HighScore", {.size = {760, 100}, .position = {0, 270}});
    game.highScoreText =
        W::AddLabel(high, {.fontSize = 60, .color = palette.highlight, .bold = true});
    // The object starts hidden, but its label has already been handed to the run controller, which
    // can fill it in before it is shown.
    high.SetActive(false);
    SceneObject& summary =
        W::Element(world, *card, "RunSummary", {.size = {760, 70}, .position = {0, 205}});
    game.summaryText = W::AddLabel(summary, {.fontSize = 40, .color = palette.ink});
    SceneObject& coin = P::Button(world, *card, "CoinRewardButton", {0, 60}, {600, 130},
                                  "double_coin", rewardColor, palette.ink);
    game.doubleCoinButton = coin;
    // Where the offer was, once it is taken: above it, it ran into the line of numbers.
    SceneObject& doubled =
        W::Element(world, *card, "DoubleCoinText", {.size = {600, 130}, .position = {0, 60}});
    game.doubleCoinText =
        W::AddLabel(doubled, {.fontSize = 48, .color = palette.highlight, .bold = true});
    W::Translate(doubled, "double_coin_taken");
    // Shares its place and size with the coin button, so only one of the two should be visible at
    // a time.
    doubled.SetActive(false);
    SceneObject& revive = P::Button(world, *card, "ReviveRewardButton", {0, -100}, {600, 130},
                                    "revive", rewardColor, palette.ink);
    SceneObject& retry = P::Button(world, *card, "RetryButton", {-150, -290}, {280, 130}, "retry",
                                   palette.ink, palette.cream);
    SceneObject& menu = P::Button(world, *card, "MenuButton", {150, -290}, {280, 130}, "menu",
                                  palette.ink, palette.cream);
    const Color replayBlue{0.36f, 0.44f, 0.72f, 1.0f};
    SceneObject& watch = P::Button(world, *card, "WatchReplayButton", {-200, -425}, {380, 110},
                                   "watch_replay", replayBlue, palette.cream);
    W::OnClick(watch, [] { ReplayViewer::WatchThisRun(); });
    SceneObject& share = P::Button(world, *card, "ShareButton", {200, -425}, {380, 110},
                                   "share_run", replayBlue, palette.cream);
    const engine::Ref<TimedNotice> shared = W::CaptionNotice(share);
    // The run is shared first, whether or not the notice still exists. The message appears only if
    // sharing reported success.
    W::OnClick(share, [shared] {
        if (ReplayViewer::ShareThisRun() && shared)
            shared->ShowTranslation("share_copied");
    });
    P::Wire(manager, hud, retry, menu, {&coin, &revive, &retry, &menu, &watch, &share});
    // The run controller gets the PausePanelManager as its panel, not the DiePanel component on
    // the same object.
    game.diePanel = manager;
    return {&coin, &revive};
}

// The reward button sits on the object that carries the panel button's Button. Its caption says
// what the ad gives, in mixed case so that it fits between the marks.
RewardButton& AddRewardButton(World& world, SceneObject& panelButton, const char* offerKey) {
    // The parts below become children of the object with the Button, but the size is read from the
    // outer panel button. The marks are placed from that width, so the two need to be equally
    // wide.
    SceneObject& object = panelButton.GetInChildren<engine::Button>()->Object();
    RewardButton& button = object.Add<RewardButton>();
    const engine::Vector2 size = panelButton.Get<engine::RectTransform>()->sizeDelta;
    const Color ink = ThemePalette::Stored().ink;
    // Both marks stand 70 in from their edge. On a button 600 wide the icon is centred at -230 and
    // covers -270 to -190; the loading mark is centred at 230 and covers 195 to 265.
    SceneObject& icon =
        W::Element(world, object, "Icon", {.size = {80, 80}, .position = {-size.x / 2 + 70, 0}});
    // Ink on the gold face, as the caption: white on gold hardly showed.
    W::Label(world, icon, "Glyph", {.size = {80, 80}},
             {.text = "\u25B6", .fontSize = 56, .color = ink});
    button.image = icon;
    SceneObject& loading =
        W::Element(world, object, "Loading", {.size = {70, 70}, .position = {size.x / 2 - 70, 0}});
    loading.Add<engine::Image>(W::LoadingArc(), ink);
    loading.Add<LoadingSpinner>();
    loading.SetActive(false);
    button.loading = loading;
    // Takes the same place as the icon and starts hidden, so it can stand in for the icon without
    // moving the caption.
    SceneObject& forbidden = W::Element(world, object, "Forbidden",
                                        {.size = {80, 80}, .position = {-size.x / 2 + 70, 0}});
    W::Label(world, forbidden, "Glyph", {.size = {80, 80}},
             {.text = "\u2715", .fontSize = 60, .color = {0.55f, 0.1f, 0.12f, 1}});
    forbidden.SetActive(false);
    button.forbidden = forbidden;
    button.offerKey = offerKey;
    // The caption is optional. Without one, button.text stays unset and FillScore leaves the
    // button alone.
    if (SceneObject* caption = object.FindChild("Caption")) {
        button.text = caption->Get<engine::RichText>();
        button.text->SetFontSize(36.0f);
        W::FitToBox(*button.text);
        // Between the play mark on the left and the loading mark on the right.
        if (auto* rect = caption->Get<engine::RectTransform>()) {
            constexpr float left = 130.0f;
            constexpr float right = 110.0f;
            // A negative sizeDelta narrows a caption that is stretched across its parent. On a
            // face 600 wide it leaves 600 - 240 = 360, and the shift of 10 puts the text between
            // -170 and 190, clear of the icon's edge at -190 and the loading mark's at 195.
            rect->sizeDelta.x = -(left + right);
            rect->anchoredPosition.x = (left - right) / 2.0f;
        }
        if (auto* translator = caption->Get<TextTranslator>()) {
            // Replaces the key the panel button was made with, so the caption names the ad's offer
            // instead of the plain action.
            translator->key = offerKey;
            translator->uppercase = false;
        }
    }
    return button;
}

// A rewarded ad pays when its countdown ends, while it still covers the screen, and the run goes
// on behind it: a revive would spend its countdown and the player's one health point there. The
// reward is taken once the player is back.
engine::Routine AfterTheAd(Ref<Game> game, void (Game::*reward)()) {
    // A missing ads service counts as no ad showing, so the reward is not held back forever. The
    // parameters are taken by value because the routine outlives the call that started it.
    co_await engine::Until([] {
        const engine::AdsService* ads = engine::AdsService::Current();
        return ads == nullptr || !ads->IsShowing();
    });
    // Tested after the wait, since the run controller may have gone while the ad was on the
    // screen.
    if (game)
        (game.get()->*reward)();
}

// "{n}" in the button's caption becomes `factor` times the run's score.
void FillScore(RewardButton& button, Ref<Game> game, int factor) {
    if (!button.text)
        return;
    auto* translator = button.text->Object().Get<TextTranslator>();
    if (translator == nullptr)
        return;
    // The score is read when the fill runs, not when the panel is built, as the run has hardly
    // begun by then. It is widened to long long before the multiplication, so a large score does
    // not overflow an int. If the run controller is gone, the number is 0.
    translator->fill = [game, factor](const std::string& text) {
        return TextTranslator::FillNumber(text,
                                          static_cast<long long>(game ? game->score : 0) * factor);
    };
}

void BuildInterstitial(World& world, const Hud& hud, SceneObject& ads, Game& game) {
    auto& interstitial = ads.Add<InterstitialManager>();
    // Both ids are handed over in either case, and this state alone says which kind of ad is
    // wanted.
    interstitial.adState =
        AdUnits::useTestAds ? IntersitialAdState::Test : IntersitialAdState::Release;
    interstitial.releaseId = AdUnits::interstitial.releaseId;
    interstitial.testId = AdUnits::interstitial.testId;
    // Stretched over the canvas and added after the death panel, because Build makes that panel
    // first.
    SceneObject& adPanel = W::Stretched(world, *hud.canvas, "AdPanel");
    adPanel.Add<engine::Image>(engine::Sprite(), Color{0.05f, 0.06f, 0.1f, 0.85f});
    // Keeps presses from the panels below while the ad loads.
    adPanel.Add<engine::Button>();
    W::Caption(world, adPanel, "Caption", {.size = {900, 120}}, "ad_loading", {.fontSize = 56});
    adPanel.SetActive(false);
    interstitial.adPanel = adPanel;
    game.interstitialManager = interstitial;
}

void BuildRewardedAds(World& world, SceneObject& ads, const RewardButtons& buttons, Game& game) {
    auto& rewarded = ads.Add<RewardedManager>();
    rewarded.adState = AdUnits::useTestAds ? RewardedAdState::Test : RewardedAdState::Release;
    rewarded.releaseId = AdUnits::rewarded.releaseId;
    rewarded.testId = AdUnits::rewarded.testId;
    RewardButton& coin = AddRewardButton(world, *buttons.coin, "ad_offer_coin");
    RewardButton& revive = AddRewardButton(world, *buttons.revive, "ad_offer_revive");
    const Ref<Game> run = game;
    // The doubling pays the score twice more; a revive takes the death's payout back.
    FillScore(coin, run, 2);
    // With a score of 37, the coin button offers 74 and the revive button names 37.
    FillScore(revive, run, 1);
    rewarded.coinButton = coin;
    rewarded.reviveButton = revive;

    const Ref<RewardedManager> manager(rewarded);
    for (auto [object, type] :
         {std::pair{buttons.coin, "coin"}, std::pair{buttons.revive, "revive"}}) {
        // The type is the only thing that tells the two requests apart. The handler keeps its own
        // string, so it does not depend on the loop's variables.
        W::OnClick(*object, [manager, type = std::string(type)] {
            if (manager)
                manager->RequestAds(type);
        });
    }
    // The event only starts the routine; the reward itself comes later. Starting it on the run
    // controller ties the wait to the object that takes the reward.
    coin.rewardedEvent.AddListener([run] {
        if (run)
            run->StartRoutine(AfterTheAd(run, &Game::DoubleCoin));
    });
    revive.rewardedEvent.AddListener([run] {
        if (run)
            run->StartRoutine(AfterTheAd(run, &Game::Revive));
    });
}

}  // namespace

void DeathPanel::Build(World& world, const Hud& hud, Game& game) {
    const RewardButtons buttons = BuildPanel(world, hud, game);
    // The ads get an object of their own outside the panel, so hiding the panel does not switch
    // their managers off.
    SceneObject& ads = world.CreateObject("Ads");
    ads.Add<AdManager>();
    BuildInterstitial(world, hud, ads, game);
    BuildRewardedAds(world, ads, buttons, game);
}

}  // namespace tiltstreak
