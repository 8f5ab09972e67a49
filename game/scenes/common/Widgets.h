#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

class TextTranslator;
class TimedNotice;

/// The UI vocabulary both scenes are built from. A widget is an element of a canvas: an object
/// with a RectTransform, placed by a Box, with what it shows given as the engine's defs
/// (`engine::ImageDef`, `engine::RichTextDef`).
class Widgets {
public:
    /// A box of `size` canvas units whose pivot sits `position` canvas units from the point
    /// `anchor` of its parent (fractions of the parent's rectangle); the pivot is its centre
    /// unless said otherwise.
    struct Box {
        engine::Vector2 size{100.0f, 100.0f};
        engine::Vector2 position{};
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 pivot{0.5f, 0.5f};

        engine::RectTransformDef Rect() const { return {anchor, anchor, pivot, size, position}; }
    };
    /// Anchors on the parent's edges.
    static constexpr engine::Vector2 top{0.5f, 1.0f};
    static constexpr engine::Vector2 bottom{0.5f, 0.0f};
    static constexpr engine::Vector2 topLeft{0.0f, 1.0f};
    static constexpr engine::Vector2 topRight{1.0f, 1.0f};

    // Elements.
    static engine::SceneObject& Element(engine::World& world, engine::SceneObject& parent,
                                        const std::string& name, const Box& box);
    /// An element covering its whole parent, inset by `inset` canvas units on every side.
    static engine::SceneObject& Stretched(engine::World& world, engine::SceneObject& parent,
                                          const std::string& name, float inset = 0.0f);
    /// A picture, or a flat box of its colour when the def has no sprite.
    static engine::Image& Picture(engine::World& world, engine::SceneObject& parent,
                                  const std::string& name, const Box& box,
                                  const engine::ImageDef& image);

    // Labels.
    /// A label centred in its box that shrinks to fit it (see FitToBox), whatever `text` says of
    /// alignment and shrinking.
    static engine::RichText& Label(engine::World& world, engine::SceneObject& parent,
                                   const std::string& name, const Box& box,
                                   const engine::RichTextDef& text);
    /// The same label on an element built already.
    static engine::RichText& AddLabel(engine::SceneObject& element,
                                      const engine::RichTextDef& text);
    /// A label whose text comes from the language tables by `key`.
    static engine::RichText& Caption(engine::World& world, engine::SceneObject& parent,
                                     const std::string& name, const Box& box,
                                     const std::string& key, const engine::RichTextDef& text);
    /// Gives the label on `element` its text from the language tables by `key`, in capitals
    /// when `uppercase`.
    static TextTranslator& Translate(engine::SceneObject& element, const std::string& key,
                                     bool uppercase = false);
    /// Makes `label` shrink to fit its box rather than run out of it or break a word, down to
    /// three fifths of its size; call again after changing its font size.
    static void FitToBox(engine::TextGraphic& label);

    // Buttons.
    /// A rounded button with a translated caption; `onClick`, when given, is bound as its
    /// first listener.
    static engine::Button& TextButton(engine::World& world, engine::SceneObject& parent,
                                      const std::string& name, const Box& box,
                                      const std::string& captionKey, const engine::Color& fill,
                                      std::function<void()> onClick = {});
    /// Binds `call` to the button on `element` or below it.
    template <class F>
    static void OnClick(engine::SceneObject& element, F&& call) {
        element.GetInChildren<engine::Button>()->onClick.AddListener(std::forward<F>(call));
    }
    /// A notice on the translated caption of `button` (a TextButton, or a button below it),
    /// which says a word in the caption's place for a moment; empty when there is no caption.
    static engine::Ref<TimedNotice> CaptionNotice(engine::SceneObject& button);

    // Shapes.
    /// A rounded box drawn at exactly `size` pixels, so its corners are not stretched.
    static engine::Sprite RoundedBox(engine::Vector2 size, float radius);
    /// A white disc, shared.
    static const engine::Sprite& Disc();
    /// A white ring, shared.
    static const engine::Sprite& Ring();
    /// An open white ring, shared: the mark of something loading, turned by a LoadingSpinner.
    static const engine::Sprite& LoadingArc();
};

}  // namespace tiltstreak
