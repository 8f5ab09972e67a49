/*
 * Turns its object every frame at a speed that grows with the streak. The direction lies in the
 * sign given to both speeds at creation, so they should be configured as positive.
 */
#include "game/player/PlatformRotateScript.h"

#include <algorithm>

#include "game/gameplay/StreakSystem.h"

namespace tiltstreak {

void PlatformRotateScript::OnCreate() {
    if (!turnLeft) {
        initialSpeed = -initialSpeed;
        maxSpeed = -maxSpeed;
    }
}

float PlatformRotateScript::getStreakSpeed() const {
    const int streak = StreakSystem::Instance ? StreakSystem::Instance->streak : 0;
    const float s = initialSpeed * (1.0f + static_cast<float>(streak));
    // Clockwise speeds are negative, so max does the limiting: a streak of 6 gives -350, held at
    // -300.
    return turnLeft ? std::min(s, maxSpeed) : std::max(s, maxSpeed);
}

void PlatformRotateScript::OnFrame() {
    turnSpeed = getStreakSpeed();
    GetTransform().Rotate(turnSpeed * engine::Time::deltaTime());
}

}  // namespace tiltstreak
