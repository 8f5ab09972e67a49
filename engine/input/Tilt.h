#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The phone's attitude from what its sensors give.
class Tilt {
public:
    /// The attitude for an accelerometer reading `up` (the reaction to gravity in device axes:
    /// x right, y to the top edge, z out of the screen; any unit): identity when lying flat.
    static Quaternion AttitudeFromGravity(const Vector3& up);
    /// The reaction to gravity in device axes (unit length) for a browser's device orientation:
    /// `betaDegrees` about x (the top edge raised is positive), `gammaDegrees` about y (the right
    /// edge lowered is positive); the compass heading does not change it.
    static Vector3 UpFromOrientation(float betaDegrees, float gammaDegrees);
};

}  // namespace engine
