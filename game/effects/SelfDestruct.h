#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Removes its object `lifetime` scaled seconds after creation (one-shot effects).
class SelfDestruct : public engine::Behaviour {
public:
    explicit SelfDestruct(float lifetime = 1.0f) : lifetime(lifetime) {}

    /// Scaled seconds.
    float lifetime;

    void OnCreate() override { engine::Destroy(Object(), lifetime); }
};

}  // namespace tiltstreak
