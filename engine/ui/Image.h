#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A UI picture: its sprite stretched over the element's rectangle and tinted by its colour, or
/// a flat quad of its colour when it has no sprite.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Color& color) { SetColor(color); }
    Image(const Sprite& sprite, const Color& color) : sprite(sprite) { SetColor(color); }

    Sprite sprite;

    void Paint(UiPainter& painter, const UiRect& rect) override;
};

}  // namespace engine
