#include "game/scenes/GameSceneShopAds.h"

#include <string>

#include "engine/ads/AdsService.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "game/ads/AdManager.h"
#include "game/ads/InterstitialManager.h"
#include "game/ads/RewardButton.h"
#include "game/ads/RewardedManager.h"
#include "game/effects/LoadingSpinner.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerScript.h"
#include "game/player/PlayerShadow.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/tables/AdUnits.h"
#include "game/scenes/tables/ShopItems.h"
#include "game/scenes/tables/ThemePalette.h"
#include "game/shop/ItemHolder.h"
#include "game/shop/PlayerStyling.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using W = Widgets;

namespace {

void DressPlayer(engine::World& world, SceneObject& player) {
    SceneObject& styling = world.CreateObject("Styling", &player);
    engine::SpriteRendererDef look;
    // Above the face (202) so hats and halos sit on top.
    look.sortingOrder = 203;
    auto& stylingRenderer = styling.Add<engine::SpriteRenderer>(look);

    engine::TrailRendererDef trail;
    trail.time = 0.3f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0.0f;
    trail.sortingOrder = 150;
    player.Add<engine::TrailRenderer>(trail);

    PlayerStyling& dress = player.Add<PlayerStyling>();
    dress.body = player.Get<engine::SpriteRenderer>();
    if (SceneObject* face = player.FindChild("Face"))
        dress.face = face->Get<engine::SpriteRenderer>();
    dress.styling = stylingRenderer;
    if (auto* script = player.Get<PlayerScript>(); script != nullptr && script->playerShadow)
        dress.shadow = script->playerShadow->Get<engine::SpriteRenderer>();

    auto& holder = world.CreateObject("ItemHolder").Add<ItemHolder>();
    const ShopCatalogue& shop = ShopItems();
    holder.items = shop.faces;
    holder.items.insert(holder.items.end(), shop.stylings.begin(), shop.stylings.end());
}

// The reward button sits on the object that carries the death panel button's Button. Its caption
// says what the ad gives, in mixed case so that it fits between the marks.
RewardButton& AddRewardButton(engine::World& world, SceneObject& panelButton,
                              const char* offerKey) {
    SceneObject& object = panelButton.GetInChildren<engine::Button>()->Object();
    RewardButton& button = object.Add<RewardButton>();
    const engine::Vector2 size = panelButton.Get<engine::RectTransform>()->sizeDelta;
    const engine::Color ink = ThemePalette::Stored().ink;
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
    SceneObject& forbidden = W::Element(world, object, "Forbidden",
                                        {.size = {80, 80}, .position = {-size.x / 2 + 70, 0}});
    W::Label(world, forbidden, "Glyph", {.size = {80, 80}},
             {.text = "\u2715", .fontSize = 60, .color = {0.55f, 0.1f, 0.12f, 1}});
    forbidden.SetActive(false);
    button.forbidden = forbidden;
    button.offerKey = offerKey;
    if (SceneObject* caption = object.FindChild("Caption")) {
        button.text = caption->Get<engine::RichText>();
        button.text->SetFontSize(36.0f);
        W::FitToBox(*button.text);
        // Between the play mark on the left and the loading mark on the right.
        if (auto* rect = caption->Get<engine::RectTransform>()) {
            constexpr float left = 130.0f;
            constexpr float right = 110.0f;
            rect->sizeDelta.x = -(left + right);
            rect->anchoredPosition.x = (left - right) / 2.0f;
        }
        if (auto* translator = caption->Get<TextTranslator>()) {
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
    co_await engine::Until([] {
        const engine::AdsService* ads = engine::AdsService::Current();
        return ads == nullptr || !ads->IsShowing();
    });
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
    translator->fill = [game, factor](const std::string& text) {
        return TextTranslator::FillNumber(text,
                                          static_cast<long long>(game ? game->score : 0) * factor);
    };
}

void AddAds(engine::World& world, const GameSceneHandles& handles, const GameSceneUi::Parts& ui) {
    SceneObject& ads = world.CreateObject("Ads");
    ads.Add<AdManager>();

    auto& interstitial = ads.Add<InterstitialManager>();
    interstitial.adState =
        AdUnits::useTestAds ? IntersitialAdState::Test : IntersitialAdState::Release;
    interstitial.releaseId = AdUnits::interstitial.releaseId;
    interstitial.testId = AdUnits::interstitial.testId;
    SceneObject& adPanel = W::Stretched(world, *handles.canvasRoot, "AdPanel");
    adPanel.Add<engine::Image>(engine::Sprite(), engine::Color{0.05f, 0.06f, 0.1f, 0.85f});
    // Keeps presses from the panels below while the ad loads.
    adPanel.Add<engine::Button>();
    W::Caption(world, adPanel, "Caption", {.size = {900, 120}}, "ad_loading", {.fontSize = 56});
    adPanel.SetActive(false);
    interstitial.adPanel = adPanel;
    handles.game->interstitialManager = interstitial;

    auto& rewarded = ads.Add<RewardedManager>();
    rewarded.adState = AdUnits::useTestAds ? RewardedAdState::Test : RewardedAdState::Release;
    rewarded.releaseId = AdUnits::rewarded.releaseId;
    rewarded.testId = AdUnits::rewarded.testId;
    RewardButton& coin = AddRewardButton(world, *ui.coinRewardButton, "ad_offer_coin");
    RewardButton& revive = AddRewardButton(world, *ui.reviveRewardButton, "ad_offer_revive");
    // The doubling pays the score twice more; a revive takes the death's payout back.
    FillScore(coin, handles.game, 2);
    FillScore(revive, handles.game, 1);
    rewarded.coinButton = coin;
    rewarded.reviveButton = revive;

    Ref<RewardedManager> manager(rewarded);
    Ref<Game> game = handles.game;
    for (auto [object, type] :
         {std::pair{ui.coinRewardButton, "coin"}, std::pair{ui.reviveRewardButton, "revive"}}) {
        object->GetInChildren<engine::Button>()->onClick.AddListener(
            [manager, type = std::string(type)] {
                if (manager)
                    manager->RequestAds(type);
            });
    }
    coin.rewardedEvent.AddListener([game] {
        if (game)
            game->StartRoutine(AfterTheAd(game, &Game::DoubleCoin));
    });
    revive.rewardedEvent.AddListener([game] {
        if (game)
            game->StartRoutine(AfterTheAd(game, &Game::Revive));
    });
}

}  // namespace

void GameSceneShopAds::Add(engine::World& world, const GameSceneHandles& handles,
                           const GameSceneUi::Parts& ui) {
    DressPlayer(world, *handles.player);
    AddAds(world, handles, ui);
}

}  // namespace tiltstreak
