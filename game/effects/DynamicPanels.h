#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Moves a screen-space panel with the phone's tilt for a parallax look.
class DynamicPanels : public engine::Behaviour {
public:
    engine::Quaternion gyro;
    engine::Vector2 moveInput;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
