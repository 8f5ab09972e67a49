/*
 * Supplies the offset for one vertex per character; the sine and cosine run at different rates, so
 * the corner does not simply circle. At time 0 the offset is (0, 1).
 */
#include "game/text/JellyText.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace tiltstreak {

engine::Vector2 JellyText::Jelly(float time) const {
    return {engine::Mathf::Sin(4.0f * time), engine::Mathf::Cos(3.0f * time)};
}

void JellyText::Displace(int c, int first, float t) {
    const engine::Vector2 offset = Jelly(t + static_cast<float>(c));
    vertices[first] += engine::Vector3{offset.x, offset.y, 0.0f};
}

}  // namespace tiltstreak
