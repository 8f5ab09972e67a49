/*
 * Moves all four corners of a character by one shared offset, so the glyph shifts without changing
 * shape. With equal rates the path is a circle of radius 1.
 */
#include "game/text/ShakeText.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace tiltstreak {

engine::Vector2 ShakeText::Shake(float time) const {
    return {engine::Mathf::Sin(sinTime * time), engine::Mathf::Cos(cosTime * time)};
}

void ShakeText::Displace(int c, int first, float t) {
    const engine::Vector2 offset = Shake(t + static_cast<float>(c));
    for (int v = first; v < first + 4; ++v)
        vertices[v] += engine::Vector3{offset.x, offset.y, 0.0f};
}

}  // namespace tiltstreak
