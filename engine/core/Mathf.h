#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Mathf {

constexpr float pi = 3.14159265358979f;
constexpr float deg2Rad = pi / 180.0f;
constexpr float rad2Deg = 180.0f / pi;

constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Interpolation from `a` to `b`, `t` clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Sine, cosine, arc tangent and length, computed here rather than by the C library: glibc and the
// wasm build's wasi-libc round some results differently in the last bit, and a launch direction
// or a body's turn one bit apart sends a run another way. These use only +, -, *, / and sqrt on
// doubles, which every IEEE machine rounds alike, so both builds play the same run. Results are
// within a unit in the last place of float (almost always the nearest float).
namespace detail {

// pi / 2 in three parts; whole multiples below 2^20 of the first two are exact doubles.
constexpr double halfPi1 = 1.5707963267341256;
constexpr double halfPi2 = 6.077100506303966e-11;
constexpr double halfPi3 = 2.0222662487959506e-21;
constexpr double twoOverPi = 0.6366197723675814;
constexpr double quarterPi = 0.7853981633974483;
constexpr double halfPi = 1.5707963267948966;
constexpr double pi = 3.141592653589793;
// Below 2^-12 the nearest float of sin x is x and of cos x is 1, which is what the series give
// too; bodies that never turn ask for exactly these, once per body per physics step.
constexpr float tiny = 1.0f / 4096.0f;

// sin and cos of |r| <= pi / 4 by their series, cut where the next term is below 1e-13.
inline double SinKernel(double r) {
    const double z = r * r;
    return r + r * z *
                   (-1.0 / 6 +
                    z * (1.0 / 120 +
                         z * (-1.0 / 5040 + z * (1.0 / 362880 + z * (-1.0 / 39916800 +
                                                                     z * (1.0 / 6227020800.0))))));
}
inline double CosKernel(double r) {
    const double z = r * r;
    return 1.0 +
           z * (-0.5 + z * (1.0 / 24 +
                            z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 +
                                                                      z * (1.0 / 479001600.0 -
                                                                           z / 87178291200.0))))));
}

// `x` less a whole number of quarter turns, into [-pi/4, pi/4]; `quarter` gets that number mod 4.
inline double Reduce(double x, int& quarter) {
    quarter = 0;
    if (std::fabs(x) <= quarterPi)
        return x;
    // Turns this far out mean nothing to a game; fmod is exact, so they still agree everywhere.
    if (std::fabs(x) >= 1.0e6)
        x = std::fmod(x, 4.0 * halfPi);
    const double k = std::nearbyint(x * twoOverPi);
    quarter = static_cast<int>(static_cast<int64_t>(k) & 3);
    return ((x - k * halfPi1) - k * halfPi2) - k * halfPi3;
}

// atan of 0 <= t <= 1: halved twice towards 0, then by its series.
inline double AtanUnit(double t) {
    double base = 0.0;
    // Above tan(pi / 8), start from pi / 4.
    if (t > 0.41421356237309503) {
        base = quarterPi;
        t = (t - 1.0) / (t + 1.0);
    }
    // atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))) leaves |t| <= 0.2.
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double z = t * t;
    double sum = 0.0;
    for (int n = 23; n >= 3; n -= 2)
        sum = z * (1.0 / n - sum);
    return base + 2.0 * (t - t * sum);
}

}  // namespace detail

/// Sine of `radians`.
inline float Sin(float radians) {
    if (std::fabs(radians) < detail::tiny)
        return radians;
    if (!std::isfinite(radians))
        return std::numeric_limits<float>::quiet_NaN();
    int quarter = 0;
    const double r = detail::Reduce(radians, quarter);
    const double s = quarter & 1 ? detail::CosKernel(r) : detail::SinKernel(r);
    return static_cast<float>(quarter & 2 ? -s : s);
}

/// Cosine of `radians`.
inline float Cos(float radians) {
    if (std::fabs(radians) < detail::tiny)
        return 1.0f;
    if (!std::isfinite(radians))
        return std::numeric_limits<float>::quiet_NaN();
    int quarter = 0;
    const double r = detail::Reduce(radians, quarter);
    const double c = quarter & 1 ? detail::SinKernel(r) : detail::CosKernel(r);
    return static_cast<float>((quarter + 1) & 2 ? -c : c);
}

/// The angle of (x, y) in radians, -pi..pi, with the C library's answers for zeros and
/// infinities.
inline float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<float>::quiet_NaN();
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    double angle = 0.0;
    if (ay == 0.0) {
        // On the x axis: 0 or pi, by the signs below.
    } else if (std::isinf(ax) && std::isinf(ay)) {
        angle = detail::quarterPi;
    } else if (ay > ax) {
        angle = detail::halfPi - detail::AtanUnit(ax / ay);
    } else if (ax > 0.0) {
        angle = detail::AtanUnit(ay / ax);
    }
    if (std::signbit(x))
        angle = detail::pi - angle;
    return static_cast<float>(std::copysign(angle, static_cast<double>(y)));
}

/// The cube root of `x`, by Newton's steps on doubles from a start that frexp and ldexp (exact
/// everywhere) put within a third of the root.
inline float Cbrt(float x) {
    if (x == 0.0f || !std::isfinite(x))
        return x;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(static_cast<double>(x)), &exponent);
    // |x| = b * 2^(3q) with b in [0.5, 4).
    int q = exponent / 3;
    int r = exponent - 3 * q;
    if (r < 0) {
        r += 3;
        --q;
    }
    const double b = std::ldexp(mantissa, r);
    double y = (b + 2.0) / 3.0;
    for (int step = 0; step < 6; ++step)
        y -= (y * y * y - b) / (3.0 * y * y);
    return static_cast<float>(std::copysign(std::ldexp(y, q), static_cast<double>(x)));
}

/// The length of (x, y).
inline float Hypot(float x, float y) {
    const double dx = x;
    const double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

/// The length of (x, y, z).
inline float Hypot(float x, float y, float z) {
    const double dx = x;
    const double dy = y;
    const double dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

}  // namespace engine::Mathf
