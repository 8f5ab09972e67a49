#pragma once

namespace tiltstreak {

/// Which contacts a Collider listens to.
enum class ColliderState { Trigger = 0, Collision = 1 };

}  // namespace tiltstreak
