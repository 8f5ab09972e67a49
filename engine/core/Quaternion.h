#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A rotation quaternion (x, y, z, w). 2D code turns about z only.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {}; }
    /// A turn about the z axis by `degrees` (counter-clockwise seen from the camera).
    static Quaternion AboutZ(float degrees) {
        const float half = degrees * 0.5f * 3.14159265358979f / 180.0f;
        return {0.0f, 0.0f, Mathf::Sin(half), Mathf::Cos(half)};
    }
    /// The turn about z in degrees, in (-180, 180].
    float ZDegrees() const { return 2.0f * Mathf::Atan2(z, w) * 180.0f / 3.14159265358979f; }
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// Rotates a vector by this (unit) quaternion.
    constexpr Vector3 Rotate(const Vector3& v) const {
        const float tx = 2.0f * (y * v.z - z * v.y);
        const float ty = 2.0f * (z * v.x - x * v.z);
        const float tz = 2.0f * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
                v.z + w * tz + (x * ty - y * tx)};
    }
};

}  // namespace engine
