#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour at a point `time` (0..1) of a gradient; its alpha is not used.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

/// An opacity at a point `time` (0..1) of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// A colour ramp over 0..1 made of colour keys and separate alpha keys, each blended linearly
/// between neighbouring keys and held flat before the first and after the last. With no keys it is
/// opaque white.
class Gradient {
public:
    Gradient() = default;
    /// A ramp from `from` at 0 to `to` at 1, alpha included.
    Gradient(const Color& from, const Color& to);

    /// Replaces the keys; each list is sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    /// The colour at `t` (0..1, clamped).
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

}  // namespace engine
