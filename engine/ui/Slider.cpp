/*
 * Keeps a value in 0..1 and shows it through the fill image's horizontal anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float newValue) {
    value = Mathf::Clamp01(newValue);
    UpdateFill();
}

void Slider::OnCreate() {
    // Applies the starting value, so the fill matches before the first SetValue.
    UpdateFill();
}

void Slider::UpdateFill() {
    Image* image = fill.get();
    if (image == nullptr)
        return;
    if (auto* rect = image->Get<RectTransform>()) {
        rect->anchorMin.x = 0.0f;
        rect->anchorMax.x = value;
    }
}

}  // namespace engine
