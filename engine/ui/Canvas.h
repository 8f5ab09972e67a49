#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The root of a screen-space UI tree. Its elements are laid out in canvas units at a reference
/// resolution; the canvas is scaled to the screen by the geometric blend of the width and height
/// ratios (`matchWidthOrHeight` 0 follows the width, 1 the height, 0.5 a log-space midpoint), and
/// its size in canvas units is the screen size divided by that scale, so it always fills the
/// screen. Place it on a root object; canvases draw in ascending `sortingOrder`, ties in the
/// order they became active. A canvas below another canvas is drawn as part of the outer tree.
class Canvas : public Component {
public:
    /// Canvas units the layout is designed for (portrait phone).
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height; 0.5 weighs both alike.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    /// Screen pixels per canvas unit for the current Screen size.
    float ScaleFactor() const;
    /// The canvas's own rectangle in canvas units: origin bottom-left, the size of the screen.
    UiRect RootRect() const;
    /// Canvas units -> screen pixels (origin bottom-left, y up).
    Affine2D CanvasToScreen() const;
    /// Screen pixels (origin bottom-left, y up) -> canvas units.
    Vector2 ScreenToCanvas(Vector2 screenPixels) const;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
};

}  // namespace engine
