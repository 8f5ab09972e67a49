/*
 * Small factories for menu elements, layered on one another: Element and Stretched create an
 * object with its rectangle, Picture and Label add a component to it, Caption gives a label a
 * translation key, and TextButton combines an image, a button and a caption. They return
 * references to what they made, so a caller can adjust it further. Shapes are drawn on first use
 * and then reused.
 */
#include "game/scenes/MenuWidgets.h"

#include <map>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/RectTransform.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

using engine::Vector2;

engine::SceneObject& MenuWidgets::Element(engine::World& world, engine::SceneObject& parent,
                                          const std::string& name, Vector2 size, Vector2 position,
                                          Vector2 anchor) {
    engine::SceneObject& object = world.CreateObject(name, &parent);
    // Using one anchor for both corners keeps the size fixed whatever the parent measures, and the
    // centre pivot makes position the offset from that anchor to the element's middle.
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
    // Starts with an empty text; the caller or a translator fills it in.
    auto& label = Element(world, parent, name, size, position).Add<engine::RichText>("", fontSize);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetColor(color);
    return label;
}

engine::RichText& MenuWidgets::Caption(engine::World& world, engine::SceneObject& parent,
                                       const std::string& name, Vector2 size, Vector2 position,
                                       const std::string& key, float fontSize,
                                       const engine::Color& color) {
    engine::RichText& label = Label(world, parent, name, size, position, fontSize, color);
    // The translator goes on the label's own object, next to the text it translates.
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
    // An empty function is not registered, as calling one would throw std::bad_function_call on
    // the click; a listener can still be added through the returned button.
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    // The font scales with the button: 40 for a height of 100.
    Caption(world, object, "Caption", size, {}, key, size.y * 0.4f, {1.0f, 1.0f, 1.0f, 1.0f})
        .SetBold(true);
    return button;
}

engine::Sprite MenuWidgets::RoundedBox(Vector2 size, float radius) {
    static std::map<std::pair<int, int>, engine::Sprite> cache;
    // Fractions are cut off, so 280.9 x 96.5 and 280 x 96 share one cached sprite.
    const std::pair<int, int> pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
    auto it = cache.find(pixels);
    if (it == cache.end()) {
        it =
            cache
                .emplace(pixels, engine::SpriteArt::RoundedBox(pixels.first, pixels.second, radius))
                .first;
    }
    return it->second;
}

// The sprite is a function-local static, so the returned reference stays valid for the rest of the
// program.
const engine::Sprite& MenuWidgets::Disc() {
    static const engine::Sprite disc = engine::SpriteArt::Circle(128);
    return disc;
}

const engine::Sprite& MenuWidgets::Ring() {
    static const engine::Sprite ring = engine::SpriteArt::Ring(128, 10.0f);
    return ring;
}

}  // namespace tiltstreak
