#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

class b2Body;

namespace engine {

class Transform;

/// Ties one physics body to the transform it moves with. Kept by the component that owns the
/// body and reached from the body's user data, so the physics step finds it without a lookup.
struct BodyLink {
    Transform* transform = nullptr;
    b2Body* body = nullptr;
    /// The transform's version when the body and transform last agreed.
    uint64_t version = 0;
    /// The pose last written to or read from the transform (world units, radians).
    Vector2 position{};
    float angle = 0.0f;
    /// Bodies that the simulation moves write their pose back after each step.
    bool writesBack = false;
    /// The first of the trigger shapes on this body (a handle of the trigger pass), or -1.
    int32_t firstTrigger = -1;
};

}  // namespace engine
