/*
 * Draws anti-aliased shapes into a buffer of float colours. The free functions measure how far a
 * point is from a shape's edge or centre line; each fill or stroke hands Cover a bounding box and
 * a function that turns this distance into coverage, and Cover has Blend mix the colour into the
 * pixels it touches. Shapes land in call order, later ones over earlier ones. ToPixels and
 * ToSprite pack the finished buffer, while the static White functions go from distance straight to
 * packed pixels.
 */
#include "engine/render/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float CircleDistance(Vector2 p, Vector2 centre, float radius) {
    return Length(p - centre) - radius;
}

// Exact distance to a box with rounded corners (negative inside).
float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float corner) {
    // A corner larger than a half extent is cut down to it: half extents 10 x 4 with corner 6 use
    // corner 4, so the box ends in half circles.
    corner = std::min({corner, half.x, half.y});
    const Vector2 q{std::fabs(p.x - centre.x) - (half.x - corner),
                    std::fabs(p.y - centre.y) - (half.y - corner)};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // Outside the inner box the first term is the distance; inside it is 0 and the larger q gives
    // the depth. For half extents 10 x 10 and corner 2, the centre has q = (-8, -8), so 0 - 8 - 2
    // = -10.
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

// An ellipse has no closed-form distance; scaling the circle's by the gradient length is within a
// fraction of a pixel near the rim, which is all anti-aliasing needs.
float EllipseDistance(Vector2 p, Vector2 centre, Vector2 radii) {
    const Vector2 d{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float k = Length(d);
    // At the exact centre the gradient is zero and the last line would divide 0 by 0; the nearest
    // rim point lies along the shorter radius.
    if (k == 0.0f)
        return -std::min(radii.x, radii.y);
    const Vector2 grad{d.x / radii.x, d.y / radii.y};
    // For radii 10 x 5 and a point 12 right of the centre, k is 1.2 and the gradient length 0.12,
    // giving 0.2 * 1.2 / 0.12 = 2 pixels.
    return (k - 1.0f) * k / Length(grad);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSq = ab.Dot(ab);
    // Clamping t makes points past an end measure to that end, which rounds the caps. When both
    // ends coincide t stays 0 and the line becomes a dot.
    const float t = lengthSq > 0.0f ? Mathf::Clamp01((p - a).Dot(ab) / lengthSq) : 0.0f;
    return Length(p - (a + ab * t));
}

// Canvas y grows downward, so "as seen" angles flip the sine.
Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    const float a = degrees * Mathf::deg2Rad;
    return {centre.x + radius * Mathf::Cos(a), centre.y - radius * Mathf::Sin(a)};
}

float ArcDistance(Vector2 p, Vector2 centre, float radius, float start, float end) {
    const Vector2 d = p - centre;
    float angle = Mathf::Atan2(-d.y, d.x) * Mathf::rad2Deg;
    // Sweep and relative angle are both wrapped to be non-negative, so an arc may cross 0: from
    // 350 to 10 the sweep is 20, and a point at 5 degrees has rel 15, which is on the arc.
    float sweep = std::fmod(end - start, 360.0f);
    if (sweep < 0.0f)
        sweep += 360.0f;
    float rel = std::fmod(angle - start, 360.0f);
    if (rel < 0.0f)
        rel += 360.0f;
    if (rel <= sweep)
        return std::fabs(Length(d) - radius);
    // Past the sweep the nearest point of the arc is one of its two ends, which gives the round
    // caps.
    return std::min(Length(p - OnCircle(centre, radius, start)),
                    Length(p - OnCircle(centre, radius, start + sweep)));
}

// Coverage of a pixel by a shape edge at signed distance `d`, with a one-pixel ramp.
float Coverage(float d) {
    // Exactly on the edge the coverage is 0.5; it reaches 1 half a pixel inside and 0 half a pixel
    // outside.
    return Mathf::Clamp01(0.5f - d);
}

}  // namespace

ArtCanvas::ArtCanvas(int width, int height) : width(width), height(height) {
    if (width <= 0 || height <= 0) {
        // An empty canvas ignores every shape and makes an empty sprite.
        Log::Error("ArtCanvas: size must be > 0, not " + std::to_string(width) + " x " +
                   std::to_string(height));
        // Both sizes become 0 even if only one was bad, so the loops in Cover never run and
        // PixelAt finds every point outside. The parameters hide the members, hence `this->`.
        this->width = 0;
        this->height = 0;
        return;
    }
    pixels.assign(static_cast<size_t>(width) * height, Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void ArtCanvas::Clear(const Color& color) {
    std::fill(pixels.begin(), pixels.end(), color);
}

// `distance` returns coverage from 0 to 1, not a distance, and is called once per pixel centre in
// the box.
template <class Distance>
void ArtCanvas::Cover(Vector2 lo, Vector2 hi, const Color& color, const Distance& distance) {
    // The extra pixel on each side leaves room for the edge ramp outside the shape's bounds.
    // Clamping to the canvas is what keeps the unchecked index in Blend in range.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(hi.x)) + 1);
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(hi.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float coverage = distance(Vector2{x + 0.5f, y + 0.5f});
            if (coverage > 0.0f)
                Blend(x, y, color, coverage);
        }
    }
}

void ArtCanvas::Blend(int x, int y, const Color& color, float coverage) {
    Color& dst = pixels[static_cast<size_t>(y) * width + x];
    const float srcA = color.a * coverage;
    const float outA = srcA + dst.a * (1.0f - srcA);
    // Both colours are fully transparent here, and mix would divide by zero.
    if (outA <= 0.0f)
        return;
    // Colours are weighted by alpha and divided back to straight alpha. Half-covered opaque black
    // over opaque white gives (0 * 0.5 + 1 * 0.5) / 1 = 0.5; over a transparent pixel the source
    // colour comes out unchanged.
    auto mix = [&](float s, float d) { return (s * srcA + d * dst.a * (1.0f - srcA)) / outA; };
    dst = Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA);
}

void ArtCanvas::FillCircle(Vector2 centre, float radius, const Color& color) {
    const Vector2 r{radius, radius};
    Cover(centre - r, centre + r, color,
          [&](Vector2 p) { return Coverage(CircleDistance(p, centre, radius)); });
}

void ArtCanvas::FillEllipse(Vector2 centre, Vector2 radii, const Color& color) {
    Cover(centre - radii, centre + radii, color,
          [&](Vector2 p) { return Coverage(EllipseDistance(p, centre, radii)); });
}

void ArtCanvas::FillRoundedBox(Vector2 centre, Vector2 halfSize, float cornerRadius,
                               const Color& color) {
    Cover(centre - halfSize, centre + halfSize, color, [&](Vector2 p) {
        return Coverage(RoundedBoxDistance(p, centre, halfSize, cornerRadius));
    });
}

void ArtCanvas::FillSoftEllipse(Vector2 centre, Vector2 radii, float blur, const Color& color) {
    const Vector2 reach = radii + Vector2{blur, blur};
    // The minimum keeps the division by blur finite and the rim at least one pixel soft. For a
    // blur of 0 the reach above stays at the radii, and Cover's extra pixel holds the ramp.
    blur = std::max(blur, 0.5f);
    Cover(centre - reach, centre + reach, color, [&](Vector2 p) {
        // Smoothstep across the rim reads like a Gaussian blur at a fraction of the cost.
        const float t = Mathf::Clamp01((blur - EllipseDistance(p, centre, radii)) / (2.0f * blur));
        // With blur 4, a point 2 pixels outside the rim has t = (4 - 2) / 8 = 0.25 and coverage
        // 0.16; the rim itself has 0.5.
        return t * t * (3.0f - 2.0f * t);
    });
}

void ArtCanvas::StrokeCircle(Vector2 centre, float radius, float thickness, const Color& color) {
    const float reach = radius + thickness;
    Cover(centre - Vector2{reach, reach}, centre + Vector2{reach, reach}, color, [&](Vector2 p) {
        // Taking the absolute distance to the rim makes a band centred on it, half the thickness
        // to each side. With thickness 4, a point 1 pixel off the rim gives 1 - 2 = -1, fully
        // covered.
        return Coverage(std::fabs(CircleDistance(p, centre, radius)) - thickness * 0.5f);
    });
}

void ArtCanvas::StrokeRoundedBox(Vector2 centre, Vector2 halfSize, float cornerRadius,
                                 float thickness, const Color& color) {
    const Vector2 reach = halfSize + Vector2{thickness, thickness};
    Cover(centre - reach, centre + reach, color, [&](Vector2 p) {
        const float d = RoundedBoxDistance(p, centre, halfSize, cornerRadius);
        return Coverage(std::fabs(d) - thickness * 0.5f);
    });
}

void ArtCanvas::StrokeLine(Vector2 from, Vector2 to, float thickness, const Color& color) {
    const Vector2 lo{std::min(from.x, to.x) - thickness, std::min(from.y, to.y) - thickness};
    const Vector2 hi{std::max(from.x, to.x) + thickness, std::max(from.y, to.y) + thickness};
    Cover(lo, hi, color,
          [&](Vector2 p) { return Coverage(SegmentDistance(p, from, to) - thickness * 0.5f); });
}

void ArtCanvas::StrokeArc(Vector2 centre, float radius, float startDegrees, float endDegrees,
                          float thickness, const Color& color) {
    const float reach = radius + thickness;
    Cover(centre - Vector2{reach, reach}, centre + Vector2{reach, reach}, color, [&](Vector2 p) {
        return Coverage(ArcDistance(p, centre, radius, startDegrees, endDegrees) -
                        thickness * 0.5f);
    });
}

Color ArtCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color(1.0f, 1.0f, 1.0f, 0.0f);
    return pixels[static_cast<size_t>(y) * width + x];
}

Sprite ArtCanvas::ToSprite(float pixelsPerUnit, std::string name) const {
    return Sprite(width, height, ToPixels(), pixelsPerUnit, std::move(name));
}

std::vector<uint32_t> ArtCanvas::ToPixels() const {
    std::vector<uint32_t> rgba(pixels.size());
    std::transform(pixels.begin(), pixels.end(), rgba.begin(),
                   [](const Color& c) { return c.ToRgba8(); });
    return rgba;
}

Sprite ArtCanvas::WhiteRoundedBox(int width, int height, float cornerRadius, float pixelsPerUnit,
                                  std::string name) {
    return Sprite(width, height, WhiteRoundedBoxPixels(width, height, cornerRadius), pixelsPerUnit,
                  std::move(name));
}

template <class CoverageAt>
std::vector<uint32_t> ArtCanvas::WhiteShape(int width, int height, const CoverageAt& coverage) {
    // No pixels for no size: the sprite made of them reports the fault.
    if (width <= 0 || height <= 0)
        return {};
    std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
    uint32_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            *out++ = Color(1.0f, 1.0f, 1.0f, coverage(Vector2{x + 0.5f, y + 0.5f})).ToRgba8();
    }
    return rgba;
}

std::vector<uint32_t> ArtCanvas::WhiteRoundedBoxPixels(int width, int height, float cornerRadius) {
    const Vector2 centre{width * 0.5f, height * 0.5f};
    return WhiteShape(width, height, [&](Vector2 p) {
        // The centre doubles as the half extents, since the box spans the whole canvas.
        return Coverage(RoundedBoxDistance(p, centre, centre, cornerRadius));
    });
}

std::vector<uint32_t> ArtCanvas::WhiteBoxOutlinePixels(int width, int height, float cornerRadius,
                                                       float thickness) {
    const Vector2 centre{width * 0.5f, height * 0.5f};
    // The stroke is centred on the box's rim, so the box shrinks by half the thickness: width 100
    // and thickness 4 give a half width of 48, and the band from 46 to 50 ends at the canvas edge.
    const Vector2 half = centre - Vector2{thickness * 0.5f, thickness * 0.5f};
    return WhiteShape(width, height, [&](Vector2 p) {
        const float d = RoundedBoxDistance(p, centre, half, cornerRadius);
        return Coverage(std::fabs(d) - thickness * 0.5f);
    });
}

}  // namespace engine
