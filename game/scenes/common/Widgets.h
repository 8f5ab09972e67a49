#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

/// Small builders for the menu's UI elements. Positions and sizes are canvas units; an element is
/// anchored at `anchor` (fractions of its parent's rectangle) with its pivot at its centre.
class MenuWidgets {
public:
    static engine::SceneObject& Element(engine::World& world, engine::SceneObject& parent,
                                        const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position,
                                        engine::Vector2 anchor = {0.5f, 0.5f});
    /// An element covering its whole parent.
    static engine::SceneObject& Stretched(engine::World& world, engine::SceneObject& parent,
                                          const std::string& name);
    /// A picture, or a flat box of `color` when `sprite` is empty.
    static engine::Image& Picture(engine::World& world, engine::SceneObject& parent,
                                  const std::string& name, engine::Vector2 size,
                                  engine::Vector2 position, const engine::Sprite& sprite,
                                  const engine::Color& color);
    /// A centred label whose text comes from the language tables by `key`.
    static engine::RichText& Caption(engine::World& world, engine::SceneObject& parent,
                                     const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position, const std::string& key,
                                     float fontSize, const engine::Color& color);
    /// A centred label with text set by code; it shrinks to fit its box.
    static engine::RichText& Label(engine::World& world, engine::SceneObject& parent,
                                   const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position, float fontSize,
                                   const engine::Color& color);
    /// Makes `label` shrink to fit its box rather than run out of it or break a word, down to
    /// three fifths of its size; call again after changing its font size.
    static void FitToBox(engine::TextGraphic& label);
    /// A rounded button with a translated caption; `onClick`, when given, is bound as its
    /// first listener.
    static engine::Button& TextButton(engine::World& world, engine::SceneObject& parent,
                                      const std::string& name, engine::Vector2 size,
                                      engine::Vector2 position, const std::string& key,
                                      const engine::Color& fill, std::function<void()> onClick);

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
