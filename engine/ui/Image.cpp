/*
 * Paints a sprite or a flat quad over the rectangle, both in the tinted colour.
 */
#include "engine/ui/Image.h"

#include "engine/ui/detail/UiPainter.h"

namespace engine {

void Image::Paint(UiPainter& painter, const UiRect& rect) {
    if (sprite) {
        painter.SpriteRect(sprite, rect, DrawnColor());
    } else {
        painter.FillRect(rect, DrawnColor());
    }
}

}  // namespace engine
