#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace GameArchitecture {

/// A named sound effect of the catalogue with its own voice.
struct Sound {
    std::string name;
    engine::AudioClip clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    /// Made at start-up on the manager's object.
    engine::Ref<engine::AudioSource> source;
};

}  // namespace GameArchitecture
