/*
 * Shifts a character's four vertices vertically by a sine of time and x, making a travelling wave.
 */
#include "game/text/WobblyText.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace tiltstreak {

void WobblyText::Displace(int /*c*/, int first, float t) {
    for (int v = first; v < first + 4; ++v)
        vertices[v].y += 5.0f * engine::Mathf::Sin(5.0f * t + 0.01f * vertices[v].x);
}

}  // namespace tiltstreak
