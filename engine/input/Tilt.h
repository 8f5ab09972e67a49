#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The phone's attitude from what its sensors give.
class Tilt {
public:
    /// The attitude for an accelerometer reading `up` (the reaction to gravity in device axes:
    /// x right, y to the top edge, z out of the screen; any unit): identity when lying flat.
    /// The browser page sends this reading too, turned to the screen's axes (web/host/input.js).
    static Quaternion AttitudeFromGravity(const Vector3& up);
};

}  // namespace engine
