#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;

/// A bar that shows a value in 0..1: the fill image's rectangle spans that fraction of its
/// parent's width, from the left (its anchors run from 0 to the value; keep its horizontal size
/// delta at 0 for an exact fit).
class Slider : public Behaviour {
public:
    Slider() = default;
    explicit Slider(Ref<Image> fill) : fill(fill) {}

    float Value() const { return value; }
    /// Clamps `newValue` to 0..1 and moves the fill.
    void SetValue(float newValue);
    Ref<Image> Fill() const { return fill; }

    void OnCreate() override;

private:
    void UpdateFill();
    Ref<Image> fill;
    float value = 0.0f;
};

}  // namespace engine
