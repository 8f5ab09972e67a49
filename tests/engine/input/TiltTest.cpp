/*
 * Checks that Tilt turns an up vector, as a gravity sensor reports it, into a unit quaternion
 * whose x and y follow the phone's tip, whatever the vector's length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Tilt.h"

using namespace engine;

TEST(Tilt, AttitudeFollowsHowThePhoneIsTipped) {
    constexpr float g = 9.81f;
    const float s30 = std::sin(30.0f * 3.14159265f / 180.0f);
    const float c30 = std::cos(30.0f * 3.14159265f / 180.0f);
    // A quaternion holds the sine of half the angle, so a 30 degree tip shows up as sin(15
    // degrees), about 0.2588, in x or y.
    const float half = std::sin(15.0f * 3.14159265f / 180.0f);
    struct Case {
        const char* pose;
        Vector3 up;
        float x, y;
    };
    // Measured in m/s2 and, as the page sends it, of unit length.
    const Case cases[] = {
        {"flat, screen up", {0, 0, g}, 0, 0},
        {"top edge raised 30 degrees", {0, g * s30, g * c30}, half, 0},
        {"right edge lowered 30 degrees", {-g * s30, 0, g * c30}, 0, half},
        {"left edge lowered 30 degrees", {s30, 0, c30}, 0, -half},
    };
    for (const Case& c : cases) {
        const Quaternion q = Tilt::AttitudeFromGravity(c.up);
        EXPECT_NEAR(q.x, c.x, 1e-4f) << c.pose;
        EXPECT_NEAR(q.y, c.y, 1e-4f) << c.pose;
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f) << c.pose;
    }
}
