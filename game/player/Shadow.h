#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Trails its target: covers `moveSpeed` of the remaining distance every frame.
class Shadow : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> target;
    /// Fraction of the remaining distance per frame, 0..1.
    float moveSpeed = 0.5f;

    void OnFrame() override;
};

}  // namespace tiltstreak
