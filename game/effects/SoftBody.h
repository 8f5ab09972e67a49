#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace tiltstreak {

/// Spline settings of a soft body outline; the points are filled by the scene.
class SoftBody : public engine::Behaviour {
public:
    float splineOffset = 0.5f;
    std::vector<engine::Ref<engine::SceneObject>> points;
};

}  // namespace tiltstreak
