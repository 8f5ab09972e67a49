#pragma once

namespace engine {
class SceneObject;
}

namespace tiltstreak {

/// What a harmful hazard does to the player who touched it, in order: one health point, the end
/// of the streak, one warning flash of the background.
void HitPlayer(engine::SceneObject& touching);

}  // namespace tiltstreak
