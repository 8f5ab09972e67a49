#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// An RGBA colour, four floats in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const Color&) const = default;

    /// Linear interpolation, `t` clamped to 0..1.
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    /// From 8-bit channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Parses "#RRGGBB" (full opacity) or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> FromHtml(std::string_view text);
    /// Relative luminance of the sRGB colour, 0 (black) to 1 (white), alpha ignored: what contrast
    /// ratios between colours are made of.
    float Luminance() const;
    /// How far two colours stand apart in brightness: 1 (alike) to 21 (black on white), as
    /// contrast ratios of a screen's parts are given.
    static float ContrastRatio(const Color& a, const Color& b);
    /// How different two colours look: the CIE 1976 distance in L*a*b* (D65), alpha ignored.
    /// About 2 is just noticeable; 40 and more reads as another colour at a glance.
    static float PerceivedDistance(const Color& a, const Color& b);
    /// The colour as 8-bit RGBA packed 0xRRGGBBAA.
    // Inline: sprite drawing converts every pixel it makes.
    constexpr uint32_t ToRgba8() const {
        return (Byte(r) << 24) | (Byte(g) << 16) | (Byte(b) << 8) | Byte(a);
    }

private:
    static constexpr uint32_t Byte(float v) {
        return static_cast<uint32_t>((v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v)) * 255.0f + 0.5f);
    }
};

}  // namespace engine
