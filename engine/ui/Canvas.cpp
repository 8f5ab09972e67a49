/*
 * Derives one scale from the screen size and the reference resolution, and uses it for the root
 * rectangle and for both directions between canvas units and pixels. The canvas is registered with
 * the UI system while active.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (width <= 0.0f || height <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        // A scale of 1 keeps the divisions by it below valid when a size is not positive.
        return 1.0f;
    }
    // Blending in log space keeps a 2x wider and 2x shorter screen at the same scale.
    const float logWidth = std::log2(width / referenceResolution.x);
    const float logHeight = std::log2(height / referenceResolution.y);
    // A match of 0 follows the width, 1 the height. Twice the width and half the height give logs
    // 1 and -1, so a match of 0.5 yields exp2(0) = 1.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

UiRect Canvas::RootRect() const {
    const float scale = ScaleFactor();
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()) / scale,
            static_cast<float>(Screen::Height()) / scale};
}

Affine2D Canvas::CanvasToScreen() const {
    const float scale = ScaleFactor();
    return Affine2D::Scale({scale, scale});
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPixels) const {
    return screenPixels / ScaleFactor();
}

void Canvas::OnActivate() {
    if (UiSystem* system = Object().GetWorld().GetSystem<UiSystem>())
        system->Register(*this);
}

void Canvas::OnDeactivate() {
    if (UiSystem* system = Object().GetWorld().GetSystem<UiSystem>())
        system->Unregister(*this);
}

void Canvas::OnDestroy() {
    OnDeactivate();
}

}  // namespace engine
