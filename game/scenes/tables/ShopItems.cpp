#include "game/scenes/tables/ShopItems.h"

#include "engine/render/SpriteArt.h"
#include "game/content/ShopArt.h"
#include "game/scenes/tables/NamedColors.h"

namespace tiltstreak {

namespace {

// Sized for the run's player, whose body is 0.7 world units across with a 0.55 unit face.
constexpr float stylingWorldSize = 0.7f;
constexpr float faceWorldSize = 0.55f;

engine::Sprite Face(engine::FaceStyle style) {
    return engine::SpriteArt::Face(style, 128, {0.1f, 0.1f, 0.12f}, 128.0f / faceWorldSize);
}

// Sides of the tiles' pictures (canvas units): a swatch and a styling fill the picture's square
// as a styling fills the head's; a face sits on the head as the run's face sits on the body.
constexpr float pictureSide = 96.0f;
constexpr float facePictureSide = pictureSide * faceWorldSize / stylingWorldSize;

ItemRef MakeItem(std::string name, engine::Sprite image, int price, bool usable = true,
                 float side = pictureSide) {
    auto item = std::make_shared<Item>();
    item->name = std::move(name);
    item->image = std::move(image);
    item->imageSize = {side, side};
    item->price = price;
    item->buyable = price > 0;
    item->usable = usable;
    if (price == 0)
        item->category = "category_free";
    else if (price >= 100)
        item->category = "category_rare";
    return item;
}

}  // namespace

engine::Color ShopColor(const std::string& name) {
    for (const auto& entry : NamedColors::Table()) {
        if (entry.name == name)
            return entry.color;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

const ShopCatalogue& ShopItems() {
    static const ShopCatalogue catalogue = [] {
        ShopCatalogue c;
        const int colorPrices[] = {0, 20, 40, 60, 90, 150};
        for (size_t i = 0; i < ShopColorNames().size(); ++i) {
            const std::string& name = ShopColorNames()[i];
            c.colors.push_back(MakeItem(name, ShopArt::Swatch(ShopColor(name)), colorPrices[i]));
        }
        using engine::FaceStyle;
        using engine::SpriteArt;
        c.faces = {
            MakeItem("Smile", Face(FaceStyle::Happy), 0, true, facePictureSide),
            MakeItem("Blank", ShopArt::NoFace(faceWorldSize), 30, false, facePictureSide),
            MakeItem("Wink", Face(FaceStyle::Wink), 50, true, facePictureSide),
            MakeItem("Wow", Face(FaceStyle::Surprised), 80, true, facePictureSide),
            MakeItem("Sleepy", Face(FaceStyle::Sleepy), 120, true, facePictureSide),
        };
        c.stylings = {
            MakeItem("Headband", ShopArt::Headband(stylingWorldSize), 0),
            MakeItem("Cap", ShopArt::Cap(stylingWorldSize), 30),
            MakeItem("Bow", ShopArt::Bow(stylingWorldSize), 60),
            MakeItem("Crown", ShopArt::Crown(stylingWorldSize), 100),
            MakeItem("Halo", ShopArt::Halo(stylingWorldSize), 150),
        };
        return c;
    }();
    return catalogue;
}

}  // namespace tiltstreak
