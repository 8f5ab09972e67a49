/*
 * Keeps one process-wide generator state of four words, which every draw advances without a lock.
 * SplitMix spreads a seed over those words, and the whole-number and float draws each scale one
 * NextBits result. The sequence therefore depends on both the seed and the order of calls.
 */
#include "engine/platform/Random.h"

namespace engine {

namespace {
uint64_t state[4];

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Seeds during static initialisation, because an all-zero state would yield zeros forever.
struct AutoSeed {
    AutoSeed() { Random::Seed(12345); }
} autoSeed;
}  // namespace

uint64_t Random::SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (uint64_t& s : state)
        s = SplitMix(x);
}

uint64_t Random::NextBits() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first, as the difference can exceed int. For 3 and 9 the span is 6, and a draw of
    // 2^63 picks 3, giving 6.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t pick =
        static_cast<uint64_t>((static_cast<__uint128_t>(NextBits()) * span) >> 64);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

float Random::Value() {
    // 24 bits give every float step of [0, 1] with both ends reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
