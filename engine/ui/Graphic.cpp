/*
 * Multiplies a graphic's colour, alpha included, by its button's current tint, or returns it
 * unchanged without a button.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"

namespace engine {

Color Graphic::DrawnColor() const {
    const Button* button = tintSource.get();
    if (button == nullptr)
        return color;
    const Color tint = button->CurrentTint();
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace engine
