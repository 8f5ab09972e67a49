/*
 * Plays the shop page inside a loaded game scene: each test builds a Shop, taps tiles by name and
 * compares the outcome across the stored settings, the live GameManager, the tile's state and
 * caption, and the preview character. Coins and equipped items are settings that the scene picks
 * up when it loads, so they are written first and the page is opened after a few frames. Shakes,
 * fades and notices take time, so those tests step frames or seconds between the tap and the
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/GText.h"
#include "game/shop/ItemGroup.h"
#include "game/shop/ItemManager.h"
#include "game/shop/PreviewCr.h"
#include "game/text/MultiLang.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;
using menutest::Find;

namespace {

struct Shop {
    // A balance of 0 writes no coin entry at all, so the default Shop starts like a first launch.
    explicit Shop(int balance = 0) {
        if (balance > 0)
            game.Settings().SetInt("gCoin", balance);
        // The groups can be found only once the scene is loaded, and the listeners have to be
        // attached before the frames below, or the first selection of each group would go
        // uncounted.
        game.Load(0);
        for (const char* name : {"ColorGroup", "FaceGroup", "StylingGroup"}) {
            ItemGroup& group = Find<ItemGroup>(game, name);
            // The listener keeps `this`, so a Shop must stay at the address where it was built.
            group.onSelect.AddListener([this, name] { ++selections[name]; });
        }
        game.Frames(2);
    }
    ItemManager& Tile(const std::string& name) { return Find<ItemManager>(game, name); }
    std::string Caption(const std::string& name) { return Tile(name).text->GetText(); }
    int Balance() { return game.Settings().GetInt("gCoin", 0); }
    void OpenShop() { menutest::OpenPage(game, "ShopButton"); }

    testing_support::GameWorld game;
    std::map<std::string, int> selections;
};

}  // namespace

// Two kinds of setting are involved: the group's key holds the name of the equipped item, and a
// key named after the item itself holds 1 once it is owned.
TEST(Shop, FirstLaunchEquipsTheFirstTileOfEachGroupAndOwnsTheFreeItems) {
    Shop shop;
    const std::pair<const char*, const char*> groups[] = {
        {"PlayerColor", "Coral"}, {"PlayerFace", "Smile"}, {"PlayerStyling", "Headband"}};
    for (const auto& [key, first] : groups) {
        SCOPED_TRACE(key);
        EXPECT_EQ(shop.game.Settings().GetString(key), first);
        EXPECT_EQ(shop.Tile(first).itemState, ItemState::Equipped);
        EXPECT_EQ(shop.game.Settings().GetInt(first), 1);
    }
    // Comparing the whole map also catches a group that selects twice or a selection under an
    // unexpected name.
    EXPECT_EQ(shop.selections, (std::map<std::string, int>{
                                   {"ColorGroup", 1}, {"FaceGroup", 1}, {"StylingGroup", 1}}));
    EXPECT_TRUE(menutest::SoundPlaying("limit"));

    EXPECT_EQ(shop.Tile("Mint").itemState, ItemState::Locked);
    EXPECT_EQ(shop.Caption("Mint"), "<b>20</b> G");
    EXPECT_EQ(shop.Caption("Halo"), "<b>150</b> G");
    EXPECT_FLOAT_EQ(shop.Tile("Mint").canvasGroup->alpha, 0.5f);
    EXPECT_FALSE(shop.Tile("Mint").outline->IsEnabled());
    EXPECT_EQ(shop.Caption("Coral"), MultiLang::GetTranslation("equipped"));
    // A missing key translates to empty text, so the comparison above could pass with both sides
    // empty; this line rules that out.
    EXPECT_FALSE(shop.Caption("Coral").empty());
    EXPECT_EQ(Find<GText>(shop.game, "Coins").text->GetText(), "<b>0</b> G");
}

// Mint costs 20, so the two cases sit on either side of the limit: 20 coins buy it and leave 0,
// while 19 must leave balance, ownership and equipped item alone.
TEST(Shop, APriceEqualToTheBalanceBuysAndOneCoinShortChangesNothing) {
    struct Case {
        int balance;
        bool bought;
    };
    for (const Case c : {Case{20, true}, Case{19, false}}) {
        SCOPED_TRACE(c.balance);
        Shop shop(c.balance);
        shop.OpenShop();
        // Capturing starts after loading, so only messages from the tap are counted.
        engine::LogCapture log;
        ASSERT_TRUE(menutest::Click(shop.game, "Mint"));
        shop.game.Frames(1);

        EXPECT_EQ(log.Count("u cant buy this"), c.bought ? 0u : 1u);
        EXPECT_EQ(shop.Balance(), c.bought ? 0 : c.balance);
        // The balance lives both in the settings and in the manager, and the two must agree after
        // a purchase as well as after a refusal.
        EXPECT_EQ(GameArchitecture::GameManager::Instance->gCoin, c.bought ? 0 : c.balance);
        EXPECT_EQ(shop.game.Settings().GetInt("Mint"), c.bought ? 1 : 0);
        EXPECT_EQ(shop.game.Settings().GetString("PlayerColor"), c.bought ? "Mint" : "Coral");
        EXPECT_EQ(shop.Tile("Mint").itemState, c.bought ? ItemState::Equipped : ItemState::Locked);
        EXPECT_EQ(shop.Tile("Coral").itemState,
                  c.bought ? ItemState::Non_Equipped : ItemState::Equipped);
        EXPECT_EQ(shop.Caption("Mint"),
                  c.bought ? MultiLang::GetTranslation("equipped") : "<b>20</b> G");
        EXPECT_EQ(Find<GText>(shop.game, "Coins").text->GetText(),
                  "<b>" + std::to_string(c.bought ? 0 : c.balance) + "</b> G");
        // The other groups keep their items.
        EXPECT_EQ(shop.Tile("Smile").itemState, ItemState::Equipped);
        EXPECT_EQ(shop.Tile("Headband").itemState, ItemState::Equipped);
        // The 1 is the selection made at launch; buying a colour must not raise another one for
        // the faces.
        EXPECT_EQ(shop.selections["FaceGroup"], 1);
    }
}

// The balance traces the prices: 200 - 30 for Blank leaves 170, going back to the owned Smile
// costs nothing, and 100 for Crown leaves 70.
TEST(Shop, AnOwnedTileEquipsWithoutCoinsAndAnUnusableFaceHidesThePreviewFace) {
    Shop shop(200);
    shop.OpenShop();
    PreviewCr& preview = Find<PreviewCr>(shop.game, "Preview");
    ASSERT_TRUE(preview.faceSprite->IsEnabled());
    EXPECT_EQ(preview.faceSprite->sprite, shop.Tile("Smile").item->image);

    ASSERT_TRUE(menutest::Click(shop.game, "Blank"));
    EXPECT_EQ(shop.Balance(), 170);
    EXPECT_FALSE(preview.faceSprite->IsEnabled());

    ASSERT_TRUE(menutest::Click(shop.game, "Smile"));
    EXPECT_EQ(shop.Balance(), 170);
    EXPECT_EQ(shop.game.Settings().GetString("PlayerFace"), "Smile");
    // A replaced item drops to Non_Equipped rather than Locked, because it stays owned.
    EXPECT_EQ(shop.Tile("Blank").itemState, ItemState::Non_Equipped);
    EXPECT_TRUE(preview.faceSprite->IsEnabled());

    ASSERT_TRUE(menutest::Click(shop.game, "Crown"));
    EXPECT_EQ(shop.Balance(), 70);
    EXPECT_EQ(preview.stylingSprite->sprite, shop.Tile("Crown").item->image);
}

// Coral is what a first launch equips, so the preview must show it before any tap. The shadow
// takes the body's red, green and blue with its own fixed alpha.
TEST(Shop, ThePreviewFadesToTheChosenColourWithAShadowAtAlphaPointSix) {
    Shop shop(100);
    shop.OpenShop();
    PreviewCr& preview = Find<PreviewCr>(shop.game, "Preview");
    const engine::Color coral = GameArchitecture::GameManager::Instance->GetColor("Coral");
    EXPECT_EQ(preview.bodySprite->GetColor(), coral);
    EXPECT_EQ(preview.shadowSprite->GetColor(), engine::Color(coral.r, coral.g, coral.b, 0.6f));

    ASSERT_TRUE(menutest::Click(shop.game, "Sky"));
    // Half a second has to cover the whole fade, and the exact comparison below requires it to end
    // on the target colour, not merely near it.
    shop.game.RunSeconds(0.5f);
    const engine::Color sky = GameArchitecture::GameManager::Instance->GetColor("Sky");
    EXPECT_EQ(preview.bodySprite->GetColor(), sky);
    EXPECT_EQ(preview.shadowSprite->GetColor(), engine::Color(sky.r, sky.g, sky.b, 0.6f));
}

// A purchase the balance cannot pay for is told on the tile: the price shakes in red with the
// refusal sound, then settles back to how it looked; a second tap during the shake starts it over
// from the settled place rather than from wherever the shake had got to.
TEST(Shop, ARefusedPurchaseShakesThePriceRedWithTheRefusalSoundThenSettles) {
    Shop shop(19);
    shop.OpenShop();
    engine::RichText& price = *shop.Tile("Mint").text;
    auto& rect = *price.Get<engine::RectTransform>();
    // With 19 coins the price is already greyed, so "settled" here means back to that grey. Colour
    // and place are read once, before the first tap, so any drift left by the second shake shows
    // at the end.
    const engine::Color ink = price.GetColor();
    const engine::Vector2 home = rect.anchoredPosition;
    // The sound of the launch selection, "limit", may still be playing and would spoil the check
    // that a refusal does not use it.
    menutest::StopSounds();

    // The second pass taps only six frames after the first, while the shake is still running.
    for (int tap = 0; tap < 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(menutest::Click(shop.game, "Mint"));
        EXPECT_TRUE(menutest::SoundPlaying("refuse"));
        EXPECT_FALSE(menutest::SoundPlaying("limit"));
        float widest = 0.0f;
        bool red = false;
        float brightest = 0.0f;
        // Peaks are gathered over several frames, since a swinging price may pass through its home
        // position on a single one.
        for (int frame = 0; frame < 6; ++frame) {
            shop.game.Frames(1);
            brightest = std::max(brightest, shop.Tile("Mint").canvasGroup->alpha);
            widest = std::max(widest, std::abs(rect.anchoredPosition.x - home.x));
            const engine::Color c = price.GetColor();
            red = red || (c.r > 0.7f && c.g < 0.4f && c.b < 0.4f);
        }
        EXPECT_GT(widest, 4.0f);
        EXPECT_TRUE(red);
        // The locked tile's dimming would turn the red into pink.
        EXPECT_GT(brightest, 0.9f);
        // The shake is purely horizontal.
        EXPECT_FLOAT_EQ(rect.anchoredPosition.y, home.y);
    }
    shop.game.RunSeconds(1.0f);
    EXPECT_EQ(rect.anchoredPosition, home);
    EXPECT_EQ(price.GetColor(), ink);
    EXPECT_EQ(price.GetText(), "<b>20</b> G");
    EXPECT_EQ(shop.Tile("Mint").itemState, ItemState::Locked);
    EXPECT_FLOAT_EQ(shop.Tile("Mint").canvasGroup->alpha, 0.5f);
    EXPECT_EQ(shop.Balance(), 19);
}

// On a phone the shake and the sound of a refusal pass unnoticed: a price the balance cannot pay
// is greyed out all along, and a refused tap says so in words on the shop's page.
TEST(Shop, APriceThePlayerCannotPayIsGreyAndARefusedTapSaysNotEnoughCoins) {
    // The ordinary ink is read at exactly 20 coins, the least that pays for Mint. The block ends
    // that game before the next one loads, as the manager is reached through one shared Instance.
    engine::Color ink;
    {
        Shop affordable(20);
        affordable.OpenShop();
        ink = affordable.Tile("Mint").text->GetColor();
    }

    Shop shop(19);
    shop.OpenShop();
    engine::RichText& price = *shop.Tile("Mint").text;
    const engine::Color grey = price.GetColor();
    EXPECT_NE(grey, ink);
    // Grey means the channels nearly agree: 0.50, 0.52 and 0.54 spread by 0.04 and pass, while a
    // tinted colour does not.
    EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.05f);
    engine::RichText& notice = Find<engine::RichText>(shop.game, "ShopNotice");
    EXPECT_EQ(notice.GetText(), "");

    ASSERT_TRUE(menutest::Click(shop.game, "Mint"));
    shop.game.Frames(1);
    EXPECT_EQ(notice.GetText(), MultiLang::GetTranslation("shop_not_enough"));
    // The literal shows that the key exists and that the test runs in English; without it, two
    // empty strings would satisfy the line above.
    EXPECT_EQ(MultiLang::GetTranslation("shop_not_enough"), "Not enough coins");
    shop.game.RunSeconds(3.0f);
    EXPECT_EQ(notice.GetText(), "");
    EXPECT_EQ(price.GetColor(), grey);

    // A coin more and the price reads as payable again, and one tap buys.
    GameArchitecture::GameManager::Instance->IncreaseGCoin(1);
    // 19 + 1 meets the price of 20, and the tile must pick up the new balance within one frame,
    // without reopening the page.
    shop.game.Frames(1);
    EXPECT_EQ(price.GetColor(), ink);
    ASSERT_TRUE(menutest::Click(shop.game, "Mint"));
    shop.game.Frames(1);
    EXPECT_EQ(shop.Tile("Mint").itemState, ItemState::Equipped);
    EXPECT_EQ(notice.GetText(), "");
}

// The shop's character is the run's: its face and styling keep the run's size against the body
// (the headband no wider than the head), and the run's dark rim outlines it on any theme.
TEST(Shop, ThePreviewDrawsTheCharacterInTheRunsProportionsWithItsRim) {
    // The run measures in world units and the shop in canvas units, so only widths divided by the
    // body's width can be compared.
    float runFace = 0.0f;
    float runStyling = 0.0f;
    {
        testing_support::GameWorld run;
        run.Settings().SetString(keys::playerFace, "Smile");
        run.Settings().SetString(keys::playerStyling, "Headband");
        run.Load(1);
        run.Frames(10);
        engine::SceneObject& player = *engine::FindWithTag("Player");
        const float body = 2.0f * player.Get<engine::CircleCollider2D>()->Radius();
        const auto worldWidth = [](const engine::SceneObject& part) {
            const engine::Sprite& sprite = part.Get<engine::SpriteRenderer>()->GetSprite();
            // Pixels over pixels per unit give world width: 128 pixels at 100 per unit are 1.28
            // units. The object's own scale is not counted.
            return static_cast<float>(sprite.Width()) / sprite.PixelsPerUnit();
        };
        runFace = worldWidth(*player.FindChild("Face")) / body;
        runStyling = worldWidth(*player.FindChild("Styling")) / body;
    }
    // A first launch equips Smile and Headband, the same items set for the run above, so both
    // sides measure the same pictures.
    Shop shop;
    shop.OpenShop();
    engine::SceneObject& preview = *shop.game.World().Find("Preview");
    const auto uiWidth = [](const engine::SceneObject& part) {
        return part.Get<engine::RectTransform>()->sizeDelta.x;
    };
    const float body = uiWidth(preview);
    EXPECT_NEAR(uiWidth(*preview.FindChild("Face")) / body, runFace, 0.02f);
    EXPECT_NEAR(uiWidth(*preview.FindChild("Styling")) / body, runStyling, 0.02f);
    const engine::SceneObject* rim = preview.FindChild("Rim");
    ASSERT_NE(rim, nullptr);
    // The rim has to be wider than the body to show around its edge.
    EXPECT_GT(uiWidth(*rim), body);
}
