#include "engine/render/desktop/QuadFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Texture coordinates are set, not computed, along a straight side: they match to rounding.
constexpr float uvTolerance = 1e-5f;

bool Same(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

// The fit with `a` as the top-left corner of the texture and a -> b -> c -> d turning the way
// the screen's axes do; nothing when the texture does not run along those sides.
std::optional<QuadFit> FitFrom(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                               const RenderVertex& d, float tolerance, float outputWidth,
                               float outputHeight) {
    const float e1x = b.x - a.x, e1y = b.y - a.y;
    const float e2x = d.x - a.x, e2y = d.y - a.y;
    const float width = Mathf::Hypot(e1x, e1y);
    const float height = Mathf::Hypot(e2x, e2y);
    // A rectangle: the fourth corner closes the parallelogram and the sides meet square, both to
    // within the tolerance at the far corner.
    if (!Same(c.x, b.x + e2x, tolerance) || !Same(c.y, b.y + e2y, tolerance) ||
        std::fabs(e1x * e2x + e1y * e2y) > tolerance * (width + height)) {
        return std::nullopt;
    }
    // The texture's u runs along the top side and v down the left one.
    if (!Same(a.v, b.v, uvTolerance) || !Same(d.v, c.v, uvTolerance) ||
        !Same(a.u, d.u, uvTolerance) || !Same(b.u, c.u, uvTolerance)) {
        return std::nullopt;
    }
    QuadFit fit;
    fit.centreX = (a.x + b.x + c.x + d.x) * 0.25f;
    fit.centreY = (a.y + b.y + c.y + d.y) * 0.25f;
    fit.width = width;
    fit.height = height;
    fit.uLeft = a.u;
    fit.uRight = b.u;
    fit.vTop = a.v;
    fit.vBottom = d.v;
    fit.color = a.color;
    float radians = Mathf::Atan2(e1y, e1x);
    // Upside down is the same rectangle with the texture mirrored both ways.
    const bool upsideDown = std::fabs(radians) > 0.5f * Mathf::pi;
    if (upsideDown)
        radians -= std::copysign(Mathf::pi, radians);
    // Drawn straight, a point moves by its distance from the centre times the turn; the points
    // that show lie within the rectangle and within the output.
    const float farCornerX = std::max(std::fabs(fit.centreX), std::fabs(outputWidth - fit.centreX));
    const float farCornerY =
        std::max(std::fabs(fit.centreY), std::fabs(outputHeight - fit.centreY));
    const float reach =
        std::min(0.5f * Mathf::Hypot(width, height), Mathf::Hypot(farCornerX, farCornerY));
    if (reach * std::fabs(radians) <= tolerance) {
        if (upsideDown) {
            std::swap(fit.uLeft, fit.uRight);
            std::swap(fit.vTop, fit.vBottom);
        }
        return fit;
    }
    fit.degrees = Mathf::Atan2(e1y, e1x) * Mathf::rad2Deg;
    return fit;
}

}  // namespace

std::optional<QuadFit> QuadFit::Match(const RenderVertex* vertices, const int* indices,
                                      float tolerance, float outputWidth, float outputHeight) {
    if (indices[3] != indices[0] || indices[4] != indices[2])
        return std::nullopt;
    const RenderVertex* corner[4] = {&vertices[indices[0]], &vertices[indices[1]],
                                     &vertices[indices[2]], &vertices[indices[5]]};
    for (const RenderVertex* v : corner) {
        if (!(v->color == corner[0]->color) || !std::isfinite(v->x) || !std::isfinite(v->y))
            return std::nullopt;
    }
    // Going round the other way is the same rectangle seen from behind.
    const float cross = (corner[1]->x - corner[0]->x) * (corner[3]->y - corner[0]->y) -
                        (corner[1]->y - corner[0]->y) * (corner[3]->x - corner[0]->x);
    if (!(std::fabs(cross) > 0.0f))
        return std::nullopt;
    if (cross < 0.0f)
        std::swap(corner[1], corner[3]);
    // The quad may start at any corner of the texture: try it from the first and from the
    // second (starting a half turn on is the same texture upside down). Straight wins.
    std::optional<QuadFit> turned;
    for (int start = 0; start < 2; ++start) {
        std::optional<QuadFit> fit =
            FitFrom(*corner[start], *corner[(start + 1) % 4], *corner[(start + 2) % 4],
                    *corner[(start + 3) % 4], tolerance, outputWidth, outputHeight);
        if (fit && !fit->Turned())
            return fit;
        if (fit && (!turned || std::fabs(fit->degrees) < std::fabs(turned->degrees)))
            turned = fit;
    }
    return turned;
}

}  // namespace engine
