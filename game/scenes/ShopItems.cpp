/*
 * Builds the shop's catalogue of colours, faces and stylings on the first call and hands the same
 * constant object to every later caller.
 */
#include "game/scenes/ShopItems.h"

#include "engine/render/SpriteArt.h"
#include "game/content/ShopArt.h"

namespace tiltstreak {

namespace {

ItemRef MakeItem(std::string name, engine::Sprite image, int price, bool usable = true) {
    auto item = std::make_shared<Item>();
    item->name = std::move(name);
    item->image = std::move(image);
    item->imageSize = {110.0f, 110.0f};
    item->price = price;
    item->buyable = price > 0;
    item->usable = usable;
    // The price alone picks the category: 0 is free, 20 to 90 keeps the item's default, and 100 or
    // more is rare, as the Crown at exactly 100.
    if (price == 0)
        item->category = "category_free";
    else if (price >= 100)
        item->category = "category_rare";
    return item;
}

}  // namespace

const ShopCatalogue& ShopItems(const std::function<engine::Color(const std::string&)>& colorOf) {
    // colorOf is consulted only during the first call; a different function passed later changes
    // nothing. Capturing it by reference is enough because the lambda runs at once.
    static const ShopCatalogue catalogue = [&colorOf] {
        ShopCatalogue c;
        // Matched to ShopColorNames by index, so a new colour name needs a price here too.
        const int colorPrices[] = {0, 20, 40, 60, 90, 150};
        for (size_t i = 0; i < ShopColorNames().size(); ++i) {
            const std::string& name = ShopColorNames()[i];
            c.colors.push_back(MakeItem(name, ShopArt::Swatch(colorOf(name)), colorPrices[i]));
        }
        using engine::FaceStyle;
        using engine::SpriteArt;
        c.faces = {
            MakeItem("Smile", SpriteArt::Face(FaceStyle::Happy, 128, {0.1f, 0.1f, 0.12f}, 128), 0),
            MakeItem("Blank", engine::Sprite(), 30, false),
            MakeItem("Wink", SpriteArt::Face(FaceStyle::Wink, 128, {0.1f, 0.1f, 0.12f}, 128), 50),
            MakeItem("Wow", SpriteArt::Face(FaceStyle::Surprised, 128, {0.1f, 0.1f, 0.12f}, 128),
                     80),
            MakeItem("Sleepy", SpriteArt::Face(FaceStyle::Sleepy, 128, {0.1f, 0.1f, 0.12f}, 128),
                     120),
        };
        c.stylings = {
            MakeItem("Headband", ShopArt::Headband(), 0), MakeItem("Cap", ShopArt::Cap(), 30),
            MakeItem("Bow", ShopArt::Bow(), 60),          MakeItem("Crown", ShopArt::Crown(), 100),
            MakeItem("Halo", ShopArt::Halo(), 150),
        };
        return c;
    }();
    return catalogue;
}

}  // namespace tiltstreak
