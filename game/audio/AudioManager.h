#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/audio/Sound.h"

namespace GameArchitecture {

/// Plays the named sound effects of its catalogue, each on its own voice, at the sound level.
class AudioManager : public engine::Behaviour {
public:
    std::vector<Sound> sounds;
    bool dontDestroy = false;
    static inline engine::Ref<AudioManager> Instance;
    /// The stored sound level, 0..10.
    float audioLevel = 8.0f;

    /// Volume x level / 10 at the entry's pitch.
    void PlayClip(const std::string& name);
    void PlayClip(int index);
    /// Volume x level / 10 at `pitch` (playback speed factor).
    void PlayClip(const std::string& name, float pitch);
    /// Volume x level / 10 at a pitch drawn from [minPitch, maxPitch].
    void PlayClipWithRandomPitch(const std::string& name, float minPitch, float maxPitch);
    void PlayClipWithRandomPitch(int index, float minPitch, float maxPitch);
    /// A volume drawn from [minVolume, maxVolume], neither the entry's volume nor the level.
    void PlayClipWithRandomVolume(const std::string& name, float minVolume, float maxVolume);
    void PlayClipWithRandomVolume(int index, float minVolume, float maxVolume);
    /// Reads the stored "audio" level (8 when absent).
    void UpdateAudioLevel();

    void OnCreate() override;

private:
    Sound* Find(const std::string& name);
    Sound* At(int index);
    void Start(Sound* sound, float volume, float pitch);
};

}  // namespace GameArchitecture
