/*
 * Turns its object by speed times unscaled frame time, so the rate does not depend on the frame
 * rate.
 */
#include "game/effects/LoadingSpinner.h"

namespace tiltstreak {

void LoadingSpinner::OnFrame() {
    GetTransform().Rotate(degreesPerSecond * engine::Time::unscaledDeltaTime());
}

}  // namespace tiltstreak
