#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioDevice;

/// Settings of a new audio source.
struct AudioSourceDef {
    AudioClip clip;
    /// Gain, 0..1.
    float volume = 1.0f;
    /// Playback speed factor (2: an octave up and half as long).
    float pitch = 1.0f;
    bool loop = false;
    /// Starts playing each time the source's object is activated.
    bool playOnAwake = true;
};

/// One voice that plays a clip, heard the same everywhere (no position). The voice is made at
/// creation and freed at destruction, so playing allocates nothing. Setters act at once, also on
/// a playing voice; deactivating the object stops it.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(const AudioSourceDef& def);
    ~AudioSource() override;

    /// Starts the clip from its beginning; a playing source restarts.
    void Play();
    /// Silences the voice at once; the next Play starts from the beginning.
    void Stop();
    /// True while the clip sounds (a looping clip until stopped).
    bool IsPlaying() const;

    /// Changing the clip stops the source.
    void SetClip(const AudioClip& value);
    const AudioClip& Clip() const { return settings.clip; }
    /// Gain, 0..1 (values outside are clamped).
    void SetVolume(float value);
    float Volume() const { return settings.volume; }
    /// Playback speed factor, > 0.
    void SetPitch(float value);
    float Pitch() const { return settings.pitch; }
    /// A looping source plays its clip again and again until stopped.
    void SetLoop(bool value);
    bool Loop() const { return settings.loop; }

    /// Sends the voice to the reverb slot `slot` (0: no reverb); called by the object's reverb
    /// filter.
    void SetReverbSend(uint32_t slot);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void Release();

    AudioSourceDef settings;
    std::shared_ptr<AudioDevice> device;
    uint32_t voice = 0;
};

}  // namespace engine
