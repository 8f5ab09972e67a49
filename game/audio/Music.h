#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace tiltstreak {

/// A music track with its own voice.
struct Music {
    std::string name;
    engine::AudioClip clip;
    /// The configured volume; the level-scaled one from start-up on.
    float volume = 1.0f;
    float initialVolume = 1.0f;
    /// Kept in the record; the voice plays at pitch 1.
    float pitch = 1.0f;
    bool playOnAwake = true;
    bool loop = true;
    /// Made at start-up on the manager's object.
    engine::Ref<engine::AudioSource> source;
};

}  // namespace tiltstreak
