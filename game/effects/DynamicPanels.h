#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Moves a screen-space panel with the phone's tilt for a parallax look: the panel's pivot goes to
/// where the main camera shows a world point a little off the origin, picked by the tilt (the
/// origin for a phone held flat).
class DynamicPanels : public engine::Behaviour {
public:
    engine::Quaternion gyro;
    engine::Vector2 moveInput;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
