#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Tintable.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;
class UiPainter;

/// Something a canvas draws: an image or a text label. Drawn in its object's rectangle, in the
/// canvas's tree order (parents before children, components in the order they were added), with
/// its colour times the tint of a button that targets it, and the alpha of its canvas groups.
/// A disabled graphic is not drawn.
class Graphic : public Behaviour, public Tintable {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    /// Opacity 0..1 of the own colour.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The colour drawn: the own colour times the tint of the button that targets this graphic.
    Color DrawnColor() const;

    /// Emits this graphic's quads; `rect` is the element rectangle in its own space (canvas units).
    virtual void Paint(UiPainter& painter, const UiRect& rect) = 0;

private:
    friend class Button;
    Color color{};
    Ref<Button> tintSource;
};

}  // namespace engine
