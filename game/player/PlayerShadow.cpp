/*
 * Sets one axis of the shadow's scale to its maximum or minimum through one shared routine.
 */
#include "game/player/PlayerShadow.h"

namespace tiltstreak {

namespace {

// The routine holds the transform by reference, so the transform must outlive it.
engine::Routine SetScale(engine::Transform& transform, bool apse, float value) {
    engine::Vector3 scale = transform.LocalScale();
    if (apse)
        scale.x = value;
    else
        scale.y = value;
    scale.z = 0.0f;
    transform.SetLocalScale(scale);
    co_await engine::NextFrame();
}

}  // namespace

void PlayerShadow::OnCreate() {
    // Only x is recorded, yet Enlarge applies it to y too: a 2 by 1 shadow enlarged vertically
    // becomes 2 by 2.
    maxScale = GetTransform().LocalScale().x;
}

engine::Routine PlayerShadow::Enlarge(bool apse) {
    return SetScale(GetTransform(), apse, maxScale);
}

engine::Routine PlayerShadow::Shrink(bool apse) {
    return SetScale(GetTransform(), apse, minScale);
}

}  // namespace tiltstreak
