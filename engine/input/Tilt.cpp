#include "engine/input/Tilt.h"

#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"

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

Vector3 Tilt::UpFromOrientation(float betaDegrees, float gammaDegrees) {
    // The orientation turns device axes into the earth's by Rz(alpha) Rx(beta) Ry(gamma); the
    // earth's up seen from the device is that turn undone on (0, 0, 1), where alpha drops out.
    constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
    const float beta = betaDegrees * toRadians;
    const float gamma = gammaDegrees * toRadians;
    return {-Mathf::Sin(gamma) * Mathf::Cos(beta), Mathf::Sin(beta),
            Mathf::Cos(gamma) * Mathf::Cos(beta)};
}

}  // namespace engine
