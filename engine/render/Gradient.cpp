/*
 * Looks up colours on a ramp of timed keys. SetKeys stores two lists sorted by time, one for
 * colour and one for alpha, and Evaluate runs both through Sample at the same clamped position.
 * Sample scans from the front and stops at the first key not before `t`, so it depends on that
 * sort.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Blends the value of `keys` at `t`: flat before the first key and after the last.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float t, Value none, Read read) {
    if (keys.empty())
        return none;
    if (t <= keys.front().time)
        return read(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t <= b.time) {
            // The scan has already passed `a`, so `t` lies between the two keys: with keys at 0.2
            // and 0.6, t = 0.3 gives f = 0.25.
            const Key& a = keys[i - 1];
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            const Value va = read(a);
            const Value vb = read(b);
            return va + (vb - va) * f;
        }
    }
    return read(keys.back());
}

struct Rgb {
    float r, g, b;
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Gradient::Gradient(const Color& from, const Color& to) {
    SetKeys({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep the caller's order and form a hard step: the first holds
    // up to that time, the last takes over just after it.
    std::stable_sort(colors.begin(), colors.end(), byTime);
    std::stable_sort(alphas.begin(), alphas.end(), byTime);
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    const Rgb rgb = Sample(colorKeys, t, Rgb{1.0f, 1.0f, 1.0f}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    const float alpha =
        Sample(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
