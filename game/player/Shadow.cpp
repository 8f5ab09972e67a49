#include "game/player/Shadow.h"

#include <algorithm>

namespace tiltstreak {

void Shadow::OnFrame() {
    if (!target)
        return;
    engine::Transform& transform = GetTransform();
    const float t = std::clamp(moveSpeed, 0.0f, 1.0f);
    const engine::Vector3 goal = target->transform.Position();
    // The full fraction lands exactly on the target, free of rounding.
    transform.SetPosition(t >= 1.0f ? goal : engine::Vector3::Lerp(transform.Position(), goal, t));
}

}  // namespace tiltstreak
