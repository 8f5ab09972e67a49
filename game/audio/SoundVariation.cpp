#include "game/audio/SoundVariation.h"

namespace tiltstreak {

namespace {
uint64_t state = 0x5EED'50F7'A1B2'C3D4ull;
}  // namespace

uint64_t SoundVariation::Next() {
    // SplitMix64: small, and more than random enough for a pitch.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float SoundVariation::Range(float minInclusive, float maxInclusive) {
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int SoundVariation::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

}  // namespace tiltstreak
