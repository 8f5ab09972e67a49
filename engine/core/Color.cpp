/*
 * Parses hex colour text and measures colours by eye rather than by raw channel. Both measures
 * first undo the sRGB curve with Linear: luminance feeds the contrast ratio, and Lab coordinates
 * feed the perceived distance.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

float Linear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

std::array<float, 3> Lab(const Color& c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const auto f = [](float t) {
        return t > 0.008856f ? Mathf::Cbrt(t) : 7.787f * t + 16.0f / 116.0f;
    };
    // Dividing by the white point brings white to about 1 on each axis, so it ends at L = 116 - 16
    // = 100 with a and b near 0.
    const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

float Color::Luminance() const {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

float Color::ContrastRatio(const Color& a, const Color& b) {
    const float la = a.Luminance(), lb = b.Luminance();
    // White on black gives 1.05 / 0.05 = 21; the offset also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Color::PerceivedDistance(const Color& a, const Color& b) {
    const auto p = Lab(a), q = Lab(b);
    return Mathf::Hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    // Alpha is preset to 255 and stays so for the seven-character form, whose loop fills only
    // three bytes.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int hi = HexDigit(text[1 + 2 * i]);
        const int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // For "#FF8000" the second pair gives 8 * 16 + 0 = 128.
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
