#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// One frame of a shrinking shadow's life clock: when its x scale is above `minScale` it shrinks
/// by shrinkSpeed / 100000 (depth to 0) and this returns true; false once the life has run out.
/// Without a shadow the life never runs out.
inline bool ShrinkStep(const engine::Ref<engine::SceneObject>& shadow, float shrinkSpeed,
                       float minScale) {
    if (!shadow)
        return true;
    const engine::Vector3 scale = shadow->transform.LocalScale();
    if (scale.x <= minScale)
        return false;
    const float step = shrinkSpeed / 100000.0f;
    shadow->transform.SetLocalScale({scale.x - step, scale.y - step, 0.0f});
    return true;
}

}  // namespace tiltstreak
