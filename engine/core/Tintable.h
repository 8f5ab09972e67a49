#pragma once

#include "engine/core/Color.h"

namespace engine {

/// Anything drawn with one colour (sprites, UI images and labels); animation colour tracks and
/// colour fades work through it.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace engine
