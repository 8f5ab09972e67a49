#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Settings of a new image.
struct ImageDef {
    /// Empty: a flat quad of `color`.
    Sprite sprite{};
    Color color{};
};

/// A UI picture: its sprite stretched over the element's rectangle and tinted by its colour, or
/// a flat quad of its colour when it has no sprite.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Color& color) { SetColor(color); }
    Image(const Sprite& sprite, const Color& color) : sprite(sprite) { SetColor(color); }
    explicit Image(const ImageDef& def) : Image(def.sprite, def.color) {}

    Sprite sprite;

    void Paint(UiPainter& painter, const UiRect& rect) override;
};

}  // namespace engine
