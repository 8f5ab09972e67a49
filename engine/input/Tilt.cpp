#include "engine/input/Tilt.h"

#include <cmath>

namespace engine {

Quaternion Tilt::AttitudeFromGravity(const Vector3& up) {
    const float len = up.Length();
    if (len < 1e-6f)
        return Quaternion::Identity();
    const Vector3 a = up / len;
    // The shortest turn that brings the measured up onto the device's z axis: its axis is
    // cross(a, z) = (a.y, -a.x, 0) and its half-angle comes from dot(a, z).
    const float w = 1.0f + a.z;
    // Face down: half a turn about x.
    if (w < 1e-5f)
        return {1.0f, 0.0f, 0.0f, 0.0f};
    const float n = std::sqrt(a.y * a.y + a.x * a.x + w * w);
    return {a.y / n, -a.x / n, 0.0f, w / n};
}

}  // namespace engine
