#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// An invisible marker at the field's edge that clones an object and pushes it out.
class Launcher : public engine::Behaviour {
public:
    engine::Template launchObject;
    /// Force magnitude range of the single push (newtons, applied for one physics step).
    float minSpeed = 100.0f;
    float maxSpeed = 200.0f;
    /// Launch angle range, degrees counter-clockwise from world x.
    float minRotation = 0.0f;
    float maxRotation = 0.0f;

    /// Clones launchObject here and pushes it along a random angle with a random force.
    void Launch();

    void OnCreate() override;
};

}  // namespace tiltstreak
