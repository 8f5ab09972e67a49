#pragma once

#include <optional>

#include "engine/render/RenderBackend.h"

namespace engine {

/// A pair of triangles that together draw one rectangle with one colour and the texture laid
/// straight along its sides: what a renderer can draw as a rectangle copy instead of two
/// rasterised triangles.
struct QuadFit {
    /// Centre and size of the rectangle, pixels (origin top-left, y down).
    float centreX = 0.0f;
    float centreY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// Turn of the rectangle about its centre, degrees, clockwise on screen; 0 when every side
    /// lies within the tolerance of an axis.
    float degrees = 0.0f;
    /// Texture coordinates (0..1) at the rectangle's left, right, top and bottom as drawn before
    /// the turn; left > right means the texture is mirrored left to right.
    float uLeft = 0.0f;
    float uRight = 0.0f;
    float vTop = 0.0f;
    float vBottom = 0.0f;
    Color color{};

    bool Turned() const { return degrees != 0.0f; }

    /// The rectangle drawn by the six indices from `indices` into `vertices`, laid out as
    /// (a, b, c, a, c, d) with a, b, c, d going round it; nothing when they draw anything else.
    /// Corners may miss a true rectangle by `tolerance` pixels. A rectangle turned so little that
    /// no point of it inside the output (`outputWidth` x `outputHeight` pixels) would move by more
    /// than `tolerance` when drawn straight counts as straight.
    static std::optional<QuadFit> Match(const RenderVertex* vertices, const int* indices,
                                        float tolerance, float outputWidth, float outputHeight);
};

}  // namespace engine
