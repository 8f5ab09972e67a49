#pragma once

#include <cstdint>

namespace engine {

/// The game's one seeded random source (xoshiro256**), the same sequence on every platform.
class Random {
public:
    static void Seed(uint64_t seed);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
    static uint64_t NextBits();
    /// SplitMix64: advances `state` and returns a well-spread number from it. A small source of
    /// its own for what must not draw from this one, and the spreading of a seed.
    static uint64_t SplitMix(uint64_t& state);
};

}  // namespace engine
