/*
 * Draws numbers from one state shared by both Range overloads, so each draw shifts the ones after
 * it. The start value is fixed, so every launch repeats the same sequence.
 */
#include "game/audio/SoundVariation.h"

#include "engine/platform/Random.h"

namespace tiltstreak {

namespace {
uint64_t state = 0x5EED'50F7'A1B2'C3D4ull;
}  // namespace

uint64_t SoundVariation::Next() {
    // SplitMix64: small, and more than random enough for a pitch.
    return engine::Random::SplitMix(state);
}

float SoundVariation::Range(float minInclusive, float maxInclusive) {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets unit reach both 0 and 1.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int SoundVariation::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened to 64 bits because the span of two ints can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

}  // namespace tiltstreak
