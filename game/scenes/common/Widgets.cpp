/*
 * Builds the menu's interface out of small pieces that call one another. Element and Stretched
 * make the object and its rectangle, Picture and Label put a component on it, Caption adds a
 * translator to a label, and TextButton joins a rounded image, a button and a caption. The shape
 * functions hand out sprites that are kept in function statics, so they are made on first use and
 * shared until the program ends.
 */
#include "game/scenes/common/Widgets.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/SpriteArt.h"
#include "game/text/TextTranslator.h"
#include "game/text/TimedNotice.h"

namespace tiltstreak {

using engine::SceneObject;
using engine::Vector2;

SceneObject& Widgets::Element(engine::World& world, SceneObject& parent, const std::string& name,
                              const Box& box) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.Add<engine::RectTransform>(box.Rect());
    return object;
}

SceneObject& Widgets::Stretched(engine::World& world, SceneObject& parent, const std::string& name,
                                float inset) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.Add<engine::RectTransform>(engine::RectTransformDef::Stretched(inset));
    return object;
}

engine::Image& Widgets::Picture(engine::World& world, SceneObject& parent, const std::string& name,
                                const Box& box, const engine::ImageDef& image) {
    return Element(world, parent, name, box).Add<engine::Image>(image);
}

engine::RichText& Widgets::Label(engine::World& world, SceneObject& parent, const std::string& name,
                                 const Box& box, const engine::RichTextDef& text) {
    return AddLabel(Element(world, parent, name, box), text);
}

engine::RichText& Widgets::AddLabel(SceneObject& element, const engine::RichTextDef& text) {
    // A copy, because the caller's def is const and its alignment has to be replaced before the
    // label is made.
    engine::RichTextDef centred = text;
    centred.horizontal = engine::HorizontalAlignment::Center;
    centred.vertical = engine::VerticalAlignment::Middle;
    auto& label = element.Add<engine::RichText>(centred);
    // Has to follow the Add, as the smallest size is worked out from the font size of the finished
    // label.
    FitToBox(label);
    return label;
}

engine::RichText& Widgets::Caption(engine::World& world, SceneObject& parent,
                                   const std::string& name, const Box& box, const std::string& key,
                                   const engine::RichTextDef& text) {
    engine::RichText& label = Label(world, parent, name, box, text);
    // The translator goes on the label's own object, which is also where CaptionNotice later finds
    // it.
    Translate(label.Object(), key);
    return label;
}

TextTranslator& Widgets::Translate(SceneObject& element, const std::string& key, bool uppercase) {
    auto& translator = element.Add<TextTranslator>();
    translator.key = key;
    translator.uppercase = uppercase;
    return translator;
}

void Widgets::FitToBox(engine::TextGraphic& label) {
    // Smaller than this a caption no longer reads on a phone, and it would look out of place
    // beside its neighbours; a text that needs more is cut with an ellipsis instead.
    constexpr float smallestShare = 0.6f;
    constexpr float smallestSize = 16.0f;
    // The floor is the larger of the two limits: a 40 unit label may shrink to 24, while a 20 unit
    // one stops at 16 because three fifths of it would be 12.
    label.SetShrinkToFit(true, std::max(smallestSize, label.FontSize() * smallestShare));
}

engine::Button& Widgets::TextButton(engine::World& world, SceneObject& parent,
                                    const std::string& name, const Box& box,
                                    const std::string& captionKey, const engine::Color& fill,
                                    std::function<void()> onClick) {
    SceneObject& object = Element(world, parent, name, box);
    object.Add<engine::Image>(RoundedBox(box.size, 36.0f), fill);
    engine::Button& button = object.Add<engine::Button>();
    // An empty function is not bound, so a caller can leave it out and add its listener later, as
    // the best run button does.
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    // Clear of the rounded corners, so a long caption shrinks before it touches the edge.
    constexpr float inset = 24.0f;
    // The caption's size follows the button's: a box of 560 by 190 gets a caption 512 wide with a
    // font size of 76. TextButton has no parameter for the font size, so changing a button's
    // height changes its lettering too.
    Caption(world, object, "Caption", {.size = {box.size.x - 2.0f * inset, box.size.y}}, captionKey,
            {.fontSize = box.size.y * 0.4f, .bold = true});
    return button;
}

engine::Ref<TimedNotice> Widgets::CaptionNotice(SceneObject& button) {
    TextTranslator* caption = button.GetInChildren<TextTranslator>(true);
    // Without a translated caption the result is an empty Ref, so test it before use.
    if (caption == nullptr)
        return {};
    // Each call asks for another TimedNotice on the caption's object, so call this once per button
    // and keep the result.
    return caption->Object().Add<TimedNotice>();
}

engine::Sprite Widgets::RoundedBox(Vector2 size, float radius) {
    // Cards as large as the screen are drawn at half their size: the window shows the canvas at
    // about half scale, and drawing them whole held the first frame back.
    const float scale = std::max(size.x, size.y) > 600.0f ? 0.5f : 1.0f;
    static std::map<std::tuple<int, int, int>, engine::Sprite> cache;
    // The key holds whole pixels after scaling, so sizes that differ by a fraction share one
    // sprite. A card of 1000 by 1440 with radius 48 becomes 500, 720, 24, while a box of exactly
    // 600 keeps its full size.
    const std::tuple<int, int, int> key{static_cast<int>(size.x * scale),
                                        static_cast<int>(size.y * scale),
                                        static_cast<int>(radius * scale)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Drawn from the key's numbers and not from the arguments, so the sprite is the same
        // whichever caller asked for it first.
        const auto [width, height, corner] = key;
        it = cache
                 .emplace(key,
                          engine::SpriteArt::RoundedBox(width, height, static_cast<float>(corner)))
                 .first;
    }
    return it->second;
}

const engine::Sprite& Widgets::Disc() {
    static const engine::Sprite disc = engine::SpriteArt::Circle(128);
    return disc;
}

const engine::Sprite& Widgets::Ring() {
    static const engine::Sprite ring = engine::SpriteArt::Ring(128, 10.0f);
    return ring;
}

const engine::Sprite& Widgets::LoadingArc() {
    // The size given here and the size of the canvas inside the function must agree, since the
    // function supplies the pixels for the sprite declared here.
    static const engine::Sprite arc = engine::Sprite::Deferred(
        128, 128,
        [] {
            engine::ArtCanvas canvas(128, 128);
            // The stroke covers 270 degrees, and the open quarter is what makes the turning
            // visible.
            canvas.StrokeArc({64.0f, 64.0f}, 54.0f, 0.0f, 270.0f, 12.0f, {1, 1, 1, 1});
            return canvas.ToPixels();
        },
        100.0f, "LoadingArc");
    return arc;
}

}  // namespace tiltstreak
