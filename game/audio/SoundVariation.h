#pragma once

#include <cstdint>

namespace tiltstreak {

/// The sounds' own random source, for pitch, volume and the choice of a track. It is kept apart
/// from the game's, so that how much is heard (a longer tutorial sentence in one language, a
/// music manager that a previous scene already made) never changes where the hazards fall.
class SoundVariation {
public:
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

private:
    static uint64_t Next();
};

}  // namespace tiltstreak
