#include "game/scenes/MenuWidgets.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/RectTransform.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

using engine::Vector2;

engine::SceneObject& MenuWidgets::Element(engine::World& world, engine::SceneObject& parent,
                                          const std::string& name, Vector2 size, Vector2 position,
                                          Vector2 anchor) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    object.Add<engine::RectTransform>().Set(anchor, anchor, {0.5f, 0.5f}, size, position);
    return object;
}

engine::SceneObject& MenuWidgets::Stretched(engine::World& world, engine::SceneObject& parent,
                                            const std::string& name) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    object.Add<engine::RectTransform>().Stretch();
    return object;
}

engine::Image& MenuWidgets::Picture(engine::World& world, engine::SceneObject& parent,
                                    const std::string& name, Vector2 size, Vector2 position,
                                    const engine::Sprite& sprite, const engine::Color& color) {
    return Element(world, parent, name, size, position).Add<engine::Image>(sprite, color);
}

engine::RichText& MenuWidgets::Label(engine::World& world, engine::SceneObject& parent,
                                     const std::string& name, Vector2 size, Vector2 position,
                                     float fontSize, const engine::Color& color) {
    auto& label = Element(world, parent, name, size, position).Add<engine::RichText>("", fontSize);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetColor(color);
    FitToBox(label);
    return label;
}

void MenuWidgets::FitToBox(engine::TextGraphic& label) {
    // Smaller than this a caption no longer reads on a phone, and it would look out of place
    // beside its neighbours; a text that needs more is cut with an ellipsis instead.
    constexpr float smallestShare = 0.6f;
    constexpr float smallestSize = 16.0f;
    label.SetShrinkToFit(true, std::max(smallestSize, label.FontSize() * smallestShare));
}

engine::RichText& MenuWidgets::Caption(engine::World& world, engine::SceneObject& parent,
                                       const std::string& name, Vector2 size, Vector2 position,
                                       const std::string& key, float fontSize,
                                       const engine::Color& color) {
    engine::RichText& label = Label(world, parent, name, size, position, fontSize, color);
    label.Object().Add<TextTranslator>().key = key;
    return label;
}

engine::Button& MenuWidgets::TextButton(engine::World& world, engine::SceneObject& parent,
                                        const std::string& name, Vector2 size, Vector2 position,
                                        const std::string& key, const engine::Color& fill,
                                        std::function<void()> onClick) {
    engine::SceneObject& object = Element(world, parent, name, size, position);
    object.Add<engine::Image>(RoundedBox(size, 36.0f), fill);
    engine::Button& button = object.Add<engine::Button>();
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    // Clear of the rounded corners, so a long caption shrinks before it touches the edge.
    constexpr float inset = 24.0f;
    engine::RichText& caption = Caption(world, object, "Caption", {size.x - 2.0f * inset, size.y},
                                        {}, key, size.y * 0.4f, {1.0f, 1.0f, 1.0f, 1.0f});
    caption.SetBold(true);
    return button;
}

engine::Sprite MenuWidgets::RoundedBox(Vector2 size, float radius) {
    // Cards as large as the screen are drawn at half their size: the window shows the canvas at
    // about half scale, and drawing them whole held the first frame back.
    const float scale = std::max(size.x, size.y) > 600.0f ? 0.5f : 1.0f;
    static std::map<std::tuple<int, int, int>, engine::Sprite> cache;
    const std::tuple<int, int, int> key{static_cast<int>(size.x * scale),
                                        static_cast<int>(size.y * scale),
                                        static_cast<int>(radius * scale)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        const auto [width, height, corner] = key;
        it = cache
                 .emplace(key,
                          engine::SpriteArt::RoundedBox(width, height, static_cast<float>(corner)))
                 .first;
    }
    return it->second;
}

const engine::Sprite& MenuWidgets::Disc() {
    static const engine::Sprite disc = engine::SpriteArt::Circle(128);
    return disc;
}

const engine::Sprite& MenuWidgets::Ring() {
    static const engine::Sprite ring = engine::SpriteArt::Ring(128, 10.0f);
    return ring;
}

const engine::Sprite& MenuWidgets::LoadingArc() {
    static const engine::Sprite arc = engine::Sprite::Deferred(
        128, 128,
        [] {
            engine::ArtCanvas canvas(128, 128);
            canvas.StrokeArc({64.0f, 64.0f}, 54.0f, 0.0f, 270.0f, 12.0f, {1, 1, 1, 1});
            return canvas.ToPixels();
        },
        100.0f, "LoadingArc");
    return arc;
}

}  // namespace tiltstreak
