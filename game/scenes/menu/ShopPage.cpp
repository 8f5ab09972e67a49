/*
 * Builds the shop from the catalogue: a group for each kind of item, a tile for each item, and a
 * preview character above them. Build makes the preview first, then the groups, and then gives the
 * preview a reference to each group. When a group raises onSelect, its listener tells the preview
 * to change just the matching part. The groups share a single notice for refusals. Each group has
 * its own settings key, and the colour key is also read here to tint the preview before anything
 * is selected.
 */
#include "game/scenes/menu/ShopPage.h"

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UI.h"
#include "game/content/ShopArt.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/MenuPanel.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/tables/MenuColors.h"
#include "game/scenes/tables/ShopItems.h"
#include "game/content/HazardContent.h"
#include "game/shop/ItemGroup.h"
#include "game/shop/ItemManager.h"
#include "game/text/TimedNotice.h"
#include "game/shop/PreviewCr.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using W = Widgets;

namespace {

// Six tiles and their gaps leave a margin inside the card as wide as a tile's outline and more.
constexpr Vector2 tileSize{140, 200};
// With tiles 140 wide the step is 156, so six tiles span 5 * 156 + 140 = 920 and leave 60 on each
// side of the 1040 card. A seventh would need 1076.
constexpr float tileGap = 16.0f;
// A tile from the top: the "free"/"rare" tag, the picture, the state caption.
constexpr Vector2 tagAt{0, 80};
// The bands must not meet. With the heights used in AddTile, the tag covers 65 to 95, a picture of
// pictureSide -42 to 54 and the caption -96 to -52, all inside the tile's -100 to 100.
constexpr Vector2 pictureAt{0, 6};
constexpr float pictureSide = 96.0f;
constexpr Vector2 captionAt{0, -74};

// Builds one tile and hands its parts to the tile's ItemManager. The picture is made without a
// sprite and the labels without text, so filling them in is left to the manager.
void AddTile(engine::World& world, SceneObject& container, const ItemRef& item, float x,
             bool onHead) {
    SceneObject& tile =
        W::Element(world, container, item->name, {.size = tileSize, .position = {x, 0}});
    tile.Add<engine::Image>(W::RoundedBox(tileSize, 28), menucolors::white);
    tile.Add<engine::Button>();
    tile.Add<engine::CanvasGroup>();
    auto& outline = tile.Add<engine::Outline>();
    outline.effectDistance = {6.0f, -6.0f};
    ItemManager& manager = tile.Add<ItemManager>();
    manager.item = item;
    // Faces and stylings are shown worn, on a bare head the size of the picture.
    if (onHead) {
        W::Picture(world, tile, "Head", {.size = {pictureSide, pictureSide}, .position = pictureAt},
                   {.sprite = ShopArt::Mannequin(), .color = menucolors::white});
    }
    // Uses the item's own size but the same centre as the head, so a styling wider than the head
    // stays aligned with it.
    manager.itemImage =
        W::Picture(world, tile, "Picture", {.size = item->imageSize, .position = pictureAt},
                   {.color = menucolors::white});
    // Clear of the tile's rounded frame.
    const float textWidth = tileSize.x - 20.0f;
    manager.text = W::Label(world, tile, "State", {.size = {textWidth, 44}, .position = captionAt},
                            {.fontSize = 28, .color = menucolors::ink});
    manager.categoryText =
        W::Label(world, tile, "Category", {.size = {textWidth, 30}, .position = tagAt},
                 {.fontSize = 22, .color = menucolors::soft});
}

// Every tile of a group gets the same onHead: Build passes false for the colours and true for the
// faces and stylings. The returned group is what the preview, the notice and the listeners are
// wired to.
ItemGroup& AddGroup(engine::World& world, SceneObject& panel, const char* name,
                    const char* prefName, const char* captionKey, const std::vector<ItemRef>& items,
                    float y, bool onHead) {
    SceneObject& groupObject =
        W::Element(world, panel, name, {.size = {1040, 280}, .position = {0, y}});
    ItemGroup& group = groupObject.Add<ItemGroup>();
    group.prefName = prefName;
    group.unequippedColor = {0.75f, 0.76f, 0.8f, 1.0f};
    group.equippedColor = {0.2f, 0.75f, 0.45f, 1.0f};
    // The tiles' container must be the group's first child.
    SceneObject& container =
        W::Element(world, groupObject, "Tiles", {.size = {1040, 210}, .position = {0, -30}});
    const float step = tileSize.x + tileGap;
    // Centres the row: six items run from -390 to 390, and a single one stands at 0. The size
    // becomes a float before 1 is taken off, so an empty list cannot wrap around to a huge
    // unsigned number; the loop then adds nothing.
    const float first = -step * (static_cast<float>(items.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < items.size(); ++i)
        AddTile(world, container, items[i], first + step * static_cast<float>(i), onHead);
    // Made after the container, which has to stay the first child.
    W::Caption(world, groupObject, "Caption", {.size = {1000, 60}, .position = {0, 115}},
               captionKey, {.fontSize = 40, .color = menucolors::ink, .bold = true});
    return group;
}

// The rig holds the shadow and the body as siblings. The bob moves the body with its rim, face and
// styling, while the shadow stays free to follow at its own pace.
PreviewCr& AddPreview(engine::World& world, SceneObject& panel) {
    SceneObject& rig =
        W::Element(world, panel, "PreviewRig", {.size = {300, 300}, .position = {0, 560}});
    SceneObject& shadow = W::Element(world, rig, "PreviewShadow", {.size = {240, 240}});
    // The offset belongs to the picture inside the shadow object, so it is kept wherever that
    // object moves.
    auto& shadowImage =
        W::Picture(world, shadow, "ShadowPicture", {.size = {240, 240}, .position = {14, -18}},
                   {.sprite = W::Disc(), .color = {0.0f, 0.0f, 0.0f, 0.25f}});
    SceneObject& body = W::Element(world, rig, "Preview", {.size = {240, 240}});
    // The character starts in the stored colour: the first fade may be refused while the menu
    // background fades in.
    std::string stored =
        engine::Settings::Current().GetString(keys::playerColor, keys::equippedItemDefault);
    // An empty name takes the first of the shop's colours, so that list needs at least one entry.
    const engine::Color start = ShopColor(stored.empty() ? ShopColorNames().front() : stored);
    auto& bodyImage = body.Add<engine::Image>(W::Disc(), start);
    // The run's dark rim, which keeps a light body apart from a light theme (160 px of the run's
    // ring to its 140 px body).
    W::Picture(world, body, "Rim", {.size = {240.0f * 160.0f / 140.0f, 240.0f * 160.0f / 140.0f}},
               {.sprite = HazardContent::PlayerRim(), .color = menucolors::white});
    auto& faceImage =
        W::Picture(world, body, "Face", {.size = {200, 200}}, {.color = menucolors::white});
    auto& stylingImage =
        W::Picture(world, body, "Styling", {.size = {240, 240}}, {.color = menucolors::white});

    // A slow bob, so the shadow visibly trails behind the character.
    engine::AnimationClip bob("bob");
    // The empty path addresses the object that carries the Animator, here the body. It rises by 26
    // in 0.8 seconds and is back at 1.6; the first and last keys are equal so that the loop does
    // not jump. The rig carries the offset from the panel, so the keys can start at zero.
    bob.Position("", {{0.0f, {0, 0, 0}}, {0.8f, {0, 26, 0}}, {1.6f, {0, 0, 0}}}).SetLoop(true);
    engine::AnimatorControllerBuilder controller;
    controller.State("bob").Clip(bob);
    body.Add<engine::Animator>(controller.Build());

    PreviewCr& preview = body.Add<PreviewCr>();
    preview.shadow = shadow;
    preview.shadowMoveSpeed = 0.08f;
    // The shadow takes the body's starting colour at 0.6 opacity in place of the black it was made
    // with.
    shadowImage.SetColor({start.r, start.g, start.b, 0.6f});
    preview.shadowSprite = shadowImage;
    preview.bodySprite = bodyImage;
    preview.faceSprite = faceImage;
    preview.stylingSprite = stylingImage;
    return preview;
}

}  // namespace

void ShopPage::Build(engine::World& world, const MenuPages& pages) {
    SceneObject& panel = pages.shop->Object();
    SceneObject& card =
        W::Element(world, panel, "ShopCard", {.size = {1040, 1180}, .position = {0, -170}});
    card.Add<engine::Image>(W::RoundedBox({1040, 1180}, 48), menucolors::card);
    PreviewCr& preview = AddPreview(world, panel);
    const ShopCatalogue& shop = ShopItems();
    ItemGroup& colors = AddGroup(world, panel, "ColorGroup", keys::playerColor, "shop_colors",
                                 shop.colors, 230, false);
    ItemGroup& faces =
        AddGroup(world, panel, "FaceGroup", keys::playerFace, "shop_faces", shop.faces, -110, true);
    ItemGroup& stylings = AddGroup(world, panel, "StylingGroup", keys::playerStyling,
                                   "shop_stylings", shop.stylings, -450, true);
    // Between the character and the card, where the eye is after a tap on a tile.
    SceneObject& notice =
        W::Element(world, panel, "ShopNotice", {.size = {900, 70}, .position = {0, 450}});
    W::AddLabel(notice, {.fontSize = 44, .color = {0.86f, 0.16f, 0.18f, 1.0f}, .bold = true});
    TimedNotice& refusals = notice.Add<TimedNotice>();
    for (ItemGroup* group : {&colors, &faces, &stylings})
        group->refusalNotice = refusals;
    // The preview gets its groups before the listeners are attached, so a selection cannot reach
    // it while it has no group to read from.
    preview.colorGroup = colors;
    preview.faceGroup = faces;
    preview.stylingGroup = stylings;
    // Each listener keeps a copy of this Ref and tests it, because a captured reference to the
    // preview could not tell whether the preview still exists.
    Ref<PreviewCr> ref(preview);
    colors.onSelect.AddListener([ref] {
        if (ref)
            ref->ChangeCrColor();
    });
    faces.onSelect.AddListener([ref] {
        if (ref)
            ref->ChangeFaceSprite();
    });
    stylings.onSelect.AddListener([ref] {
        if (ref)
            ref->ChangeStylingSprite();
    });
    pages.AddBackButton(world, pages.shop, "ShopBackButton", pages.main);
}

}  // namespace tiltstreak
