#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/audio/Music.h"

namespace engine {
class AudioReverbFilter;
}

namespace tiltstreak {

/// Plays the music tracks at the music level and owns the reverb that pauses, the countdown and
/// hits switch on.
class MusicManager : public engine::Behaviour {
public:
    std::vector<Music> musics;
    bool dontDestroy = false;
    static inline engine::Ref<MusicManager> Instance;
    engine::Ref<engine::AudioReverbFilter> audioReverbFilter;
    /// One track drawn at random plays at start-up instead of those marked playOnAwake.
    bool randomness = false;

    /// Stops every track, then starts the one at `index` from its beginning.
    void PlayMusic(int index);
    void PlayMusic(const std::string& name);
    void StopAll();
    /// Applies the stored "music" level (8 when absent) to every voice, under the reverb if on.
    void UpdateMusicLevel();
    /// Reverb on: voices at 2/5 of the stored level's volume; off: at that volume.
    void ChangeActivityOfReverb(bool status);

    void OnCreate() override;
    void OnFrame() override;

private:
    void ApplyLevel(bool underReverb);
};

}  // namespace tiltstreak
