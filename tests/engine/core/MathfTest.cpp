/*
 * Compares the engine's float maths with the C++ library. A dense sweep measures the error of
 * sine, cosine and arc tangent in steps between neighbouring floats, a table covers zeros and
 * infinities, and a last test takes angles far from zero. The references are mostly computed in
 * double, so their own rounding hardly counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

using namespace engine;

// The reference is the double function rounded to float: the nearest float almost always.
TEST(Mathf, SineCosineAndArcTangentStayWithinAUnitOfTheNearestFloat) {
    int worst = 0;
    // x runs from about -1474 to 1474, which is some 234 full turns each way.
    for (int i = -200000; i <= 200000; ++i) {
        const float x = static_cast<float>(i) * 0.00737f;
        const float sinRef = static_cast<float>(std::sin(static_cast<double>(x)));
        const float cosRef = static_cast<float>(std::cos(static_cast<double>(x)));
        // Scatters y so that it does not simply follow x. The product reaches about 1.58e9, which
        // still fits a 32-bit int; a much wider range of i would overflow.
        const float y = static_cast<float>((i * 7919) % 4001 - 2000) * 0.013f;
        const float atanRef =
            static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
        for (auto [got, want] : {std::pair{Mathf::Sin(x), sinRef}, std::pair{Mathf::Cos(x), cosRef},
                                 std::pair{Mathf::Atan2(y, x), atanRef}}) {
            // Near a zero of the function the error is absolute, not relative.
            if (std::fabs(want) < 1e-6f) {
                ASSERT_NEAR(got, want, 1e-6f) << x;
                continue;
            }
            // The gap from want to the next float away from zero; aiming at 2 * want makes this
            // work for both signs. At 0.5 the gap is about 6e-8, so a result 1.2e-7 off counts as
            // 2 and fails.
            const float ulp = std::fabs(std::nextafter(want, 2.0f * want) - want);
            const int apart = static_cast<int>(std::lround(std::fabs(got - want) / ulp));
            worst = std::max(worst, apart);
            ASSERT_LE(apart, 1) << "x " << x << " y " << y << ": " << got << " vs " << want;
        }
    }
    EXPECT_LE(worst, 1);
}

TEST(Mathf, ArcTangentAnswersZerosAndInfinitiesAsTheCLibraryDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    // Each pair is y, then x. The sign of a zero matters: y = 0 with x = -3 gives pi, while y = -0
    // gives -pi.
    const float cases[][2] = {{0.0f, 0.0f},  {-0.0f, 0.0f},  {0.0f, -0.0f}, {-0.0f, -0.0f},
                              {0.0f, -3.0f}, {-0.0f, -3.0f}, {2.0f, 0.0f},  {-2.0f, -0.0f},
                              {inf, inf},    {-inf, inf},    {inf, -inf},   {-inf, -inf},
                              {1.0f, inf},   {1.0f, -inf},   {inf, 5.0f},   {-1.0f, -1.0f}};
    for (const auto& c : cases) {
        const float got = Mathf::Atan2(c[0], c[1]);
        const float want = std::atan2(c[0], c[1]);
        EXPECT_FLOAT_EQ(got, want) << c[0] << ", " << c[1];
        // 0 and -0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << c[0] << ", " << c[1];
    }
    EXPECT_TRUE(std::isnan(Mathf::Atan2(std::nanf(""), 1.0f)));
    EXPECT_TRUE(std::isnan(Mathf::Sin(inf)));
    EXPECT_TRUE(std::isnan(Mathf::Cos(std::nanf(""))));
    EXPECT_EQ(Mathf::Sin(0.0f), 0.0f);
    EXPECT_EQ(Mathf::Cos(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Hypot(3.0f, 4.0f), 5.0f);
    for (const float x : {27.0f, -8.0f, 0.008856f, 0.5f, 1e-20f, 3.0e30f, 0.0f})
        EXPECT_FLOAT_EQ(Mathf::Cbrt(x), static_cast<float>(std::cbrt(static_cast<double>(x)))) << x;
    // 4 + 9 + 36 = 49, whose root is 7.
    EXPECT_FLOAT_EQ(Mathf::Hypot(2.0f, 3.0f, 6.0f), 7.0f);
}

TEST(Mathf, TurnsFarFromZeroStillComeOutRight) {
    // A platform turning for an hour, or a body's accumulated angle.
    for (const float x : {1000.0f, -12345.678f, 400000.0f, 3.0e6f}) {
        EXPECT_NEAR(Mathf::Sin(x), std::sin(static_cast<double>(x)), 2e-6) << x;
        EXPECT_NEAR(Mathf::Cos(x), std::cos(static_cast<double>(x)), 2e-6) << x;
    }
}
