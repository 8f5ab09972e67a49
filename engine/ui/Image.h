#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A UI picture: a flat quad of its colour over the element's rectangle.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Color& color) { SetColor(color); }

    void Paint(UiPainter& painter, const UiRect& rect) override;
};

}  // namespace engine
