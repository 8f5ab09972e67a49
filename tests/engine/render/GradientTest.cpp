/*
 * Checks the colours a Gradient gives along its length: between keys, beyond them, without any,
 * and when built from two colours. Each result goes through ExpectColor, which allows for rounding
 * and names the time that failed.
 */
#include <gtest/gtest.h>

#include "engine/render/Gradient.h"

using namespace engine;

namespace {
void ExpectColor(const Color& actual, const Color& expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "t=" << t;
}
}  // namespace

TEST(Gradient, BlendsColourAndAlphaKeysSeparatelyAndHoldsBeyondTheEnds) {
    Gradient gradient;
    // Given out of order on purpose; alpha keys sit at other times than colour keys.
    gradient.SetKeys({{Color(0.0f, 0.0f, 1.0f), 1.0f},
                      {Color(1.0f, 0.0f, 0.0f), 0.0f},
                      {Color(0.0f, 1.0f, 0.0f), 0.5f}},
                     {{1.0f, 0.25f}, {0.0f, 0.75f}});
    // At 0.25 the colour is halfway from red to green while alpha is still at its first key, 1. At
    // 0.5 the colour sits on the green key and alpha is halfway between its keys at 0.25 and 0.75,
    // so 0.5.
    const struct {
        float t;
        Color expected;
    } cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.25f, {0.5f, 0.5f, 0.0f, 1.0f}}, {0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {0.75f, {0.0f, 0.5f, 0.5f, 0.0f}}, {1.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
        {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const auto& c : cases)
        ExpectColor(gradient.Evaluate(c.t), c.expected, c.t);
}

TEST(Gradient, FlatKeysAndNoKeys) {
    // Without keys the result is opaque white, which leaves whatever it tints unchanged.
    Gradient none;
    ExpectColor(none.Evaluate(0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f), 0.3f);

    // A trail in one colour at a constant 0.4 opacity along its length.
    const Color chosen(0.2f, 0.6f, 0.9f);
    Gradient trail;
    trail.SetKeys({{chosen, 0.0f}, {chosen, 1.0f}}, {{0.4f, 0.0f}, {0.4f, 1.0f}});
    for (float t : {0.0f, 0.37f, 1.0f})
        ExpectColor(trail.Evaluate(t), {0.2f, 0.6f, 0.9f, 0.4f}, t);

    // The two-colour constructor blends alpha from the colours themselves, with no separate alpha
    // keys.
    const Gradient ramp(Color(0.0f, 0.0f, 0.0f, 0.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    ExpectColor(ramp.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f}, 0.5f);
}
