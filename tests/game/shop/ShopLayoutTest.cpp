#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "game/shop/ItemManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

namespace {

using engine::UiRect;
using engine::Vector2;

// An element's rectangle on the canvas (canvas units, y up).
UiRect CanvasRect(const engine::SceneObject& object) {
    UiRect rect;
    engine::Affine2D toCanvas;
    engine::RectTransform::ResolveInCanvas(object, rect, toCanvas);
    const Vector2 a = toCanvas.Apply(rect.Min()), b = toCanvas.Apply(rect.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UiRect Inset(const UiRect& r, float by) {
    return {r.x + by, r.y + by, r.width - 2.0f * by, r.height - 2.0f * by};
}

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The pictures of a tile (every image below it), composited over the tile's colour.
class TilePictures {
public:
    TilePictures(engine::SceneObject& tile, const engine::Color& ground) : ground(ground) {
        for (engine::SceneObject* child : tile.Children())
            Collect(*child);
    }

    engine::Color At(Vector2 p) const {
        engine::Color out = ground;
        for (const auto& [rect, image] : images) {
            if (!rect.Contains(p))
                continue;
            const engine::Sprite& sprite = image->sprite;
            const float u = (p.x - rect.x) / rect.width;
            const float v = 1.0f - (p.y - rect.y) / rect.height;
            const uint32_t texel = sprite.PixelAt(
                std::min(sprite.Width() - 1, static_cast<int>(u * sprite.Width())),
                std::min(sprite.Height() - 1, static_cast<int>(v * sprite.Height())));
            const engine::Color tint = image->GetColor();
            const float a = static_cast<float>(texel & 0xFF) / 255.0f * tint.a;
            const auto mix = [&](int shift, float t, float under) {
                return static_cast<float>((texel >> shift) & 0xFF) / 255.0f * t * a +
                       under * (1.0f - a);
            };
            out = {mix(24, tint.r, out.r), mix(16, tint.g, out.g), mix(8, tint.b, out.b), 1.0f};
        }
        return out;
    }
    // Whether what the tile shows at `p` stands apart from the tile at all.
    bool Shows(Vector2 p) const { return engine::Color::ContrastRatio(At(p), ground) >= 1.2f; }

    // The box around everything the pictures show.
    UiRect Drawn(const UiRect& within) const {
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (float x = within.x; x < within.x + within.width; x += 1.0f) {
            for (float y = within.y; y < within.y + within.height; y += 1.0f) {
                if (Shows({x, y})) {
                    lo = {std::min(lo.x, x), std::min(lo.y, y)};
                    hi = {std::max(hi.x, x), std::max(hi.y, y)};
                }
            }
        }
        return hi.x < lo.x ? UiRect{} : UiRect{lo.x, lo.y, hi.x - lo.x + 1.0f, hi.y - lo.y + 1.0f};
    }

    // Walks from `from` toward `to` until the pictures show, and returns the strongest contrast
    // with the tile over the next few units: how plainly the picture's edge stands out.
    float EdgeContrast(Vector2 from, Vector2 to) const {
        const Vector2 way = to - from;
        const float length = std::hypot(way.x, way.y);
        const Vector2 step = way * (1.0f / length);
        for (float d = 0.0f; d < length; d += 0.5f) {
            if (!Shows(from + step * d))
                continue;
            float best = 1.0f;
            for (float e = 0.0f; e <= 6.0f; e += 0.5f)
                best =
                    std::max(best, engine::Color::ContrastRatio(At(from + step * (d + e)), ground));
            return best;
        }
        return 0.0f;
    }

private:
    void Collect(engine::SceneObject& object) {
        auto* image = object.Get<engine::Image>();
        if (image != nullptr && image->IsEnabled() && image->sprite.IsValid())
            images.push_back({CanvasRect(object), image});
        for (engine::SceneObject* child : object.Children())
            Collect(*child);
    }

    engine::Color ground;
    std::vector<std::pair<UiRect, const engine::Image*>> images;
};

}  // namespace

// Every tile sits inside the shop's card with room to spare; its picture shows whole in the
// middle of the space between the "free"/"rare" tag and the price, touching neither, and its
// outline stands out plainly from the white tile, white and pale items too.
TEST(ShopLayout, TilesFitTheCardAndShowTheirPictureCentredBetweenTagAndPrice) {
    testing_support::GameWorld game;
    game.Load(0);
    game.Frames(2);
    menutest::OpenPage(game, "ShopButton");
    const UiRect card = CanvasRect(*game.World().Find("ShopCard"));
    for (const char* groupName : {"ColorGroup", "FaceGroup", "StylingGroup"}) {
        engine::SceneObject& tiles = *game.World().Find(groupName)->FindChild("Tiles");
        for (engine::SceneObject* tile : tiles.Children()) {
            SCOPED_TRACE(tile->Name());
            const auto& manager = *tile->Get<tiltstreak::ItemManager>();
            const float outline = std::abs(manager.outline->effectDistance.x);
            const UiRect box = CanvasRect(*tile);
            EXPECT_TRUE(Inside(Inset(box, -outline), Inset(card, 30.0f)));

            const UiRect tag = CanvasRect(manager.categoryText->Object());
            const UiRect price = CanvasRect(manager.text->Object());
            const UiRect between{box.x, price.y + price.height, box.width,
                                 tag.y - (price.y + price.height)};
            ASSERT_GT(between.height, 0.0f);
            const TilePictures pictures(*tile, tile->Get<engine::Image>()->GetColor());
            const UiRect drawn = pictures.Drawn(box);
            ASSERT_GT(drawn.width, 0.0f);
            EXPECT_TRUE(Inside(drawn, between));
            EXPECT_NEAR(drawn.Center().x, between.Center().x, 4.0f);
            EXPECT_NEAR(drawn.Center().y, between.Center().y, 6.0f);

            // Toward the middle from the tile's corners and sides.
            const Vector2 middle = drawn.Center();
            float weakest = 21.0f;
            for (const Vector2 from : {Vector2{between.x, between.y}, Vector2{between.x, middle.y},
                                       Vector2{between.x, between.y + between.height},
                                       Vector2{middle.x, between.y + between.height},
                                       Vector2{between.x + between.width, middle.y}}) {
                weakest = std::min(weakest, pictures.EdgeContrast(from, middle));
            }
            EXPECT_GE(weakest, 3.0f);
        }
    }
}
