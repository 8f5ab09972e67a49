#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

class AudioBackend;

/// The opened audio output behind an AudioSystem, shared with the sources and filters that play
/// through it so it outlives all of them. Voices and reverb slots are small handles (0: none).
/// Every operation works in Silent mode too: voices then keep their state and advance in time
/// without sound. Engine-internal; the game uses AudioSource and AudioReverbFilter.
class AudioDevice {
public:
    /// Opens the output `def` asks for; Silent after one log line when it cannot be opened.
    static std::shared_ptr<AudioDevice> Open(const AudioSystemDef& def);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioOutput Output() const { return output; }
    /// Mix rate in samples per second.
    int SampleRate() const { return sampleRate; }
    /// Listener gain, 0..1.
    void SetListenerGain(float gain);

    // Voices.
    uint32_t CreateVoice();
    void DestroyVoice(uint32_t voice);
    void SetClip(uint32_t voice, const AudioClip& clip);
    /// Gain 0..1.
    void SetGain(uint32_t voice, float gain);
    /// Speed factor > 0.
    void SetPitch(uint32_t voice, float pitch);
    void SetLoop(uint32_t voice, bool loop);
    /// From the start of the clip, also when playing.
    void Play(uint32_t voice);
    void Stop(uint32_t voice);
    bool IsPlaying(uint32_t voice) const;
    /// Feeds the voice to the reverb `slot` (0: to none).
    void SetSend(uint32_t voice, uint32_t slot);

    // Reverb slots with the "Psychotic" preset.
    uint32_t CreateReverb();
    void DestroyReverb(uint32_t slot);

    /// Renders `frames` stereo frames of the mix, appended to `out` when it is not null
    /// (loopback), and advances the voices that follow the clock by that many frames of time.
    void Render(size_t frames, std::vector<float>* out);

private:
    struct Voice {
        bool used = false;
        // Has a voice of the backend; otherwise it plays silently on the clock.
        bool sounding = false;
        AudioClip clip;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        uint32_t send = 0;
        // The clock's play state, for voices whose backend cannot tell its own.
        bool playing = false;
        double position = 0.0;
    };

    AudioDevice() = default;
    Voice* Find(uint32_t voice);
    const Voice* Find(uint32_t voice) const;
    // The backend voice of `voice`, when it has one.
    AudioBackend* Sounding(const Voice& v) const { return v.sounding ? backend.get() : nullptr; }
    // True when the backend, not the clock, says whether `v` still plays.
    bool BackendKeepsTime(const Voice& v) const;

    AudioOutput output = AudioOutput::Silent;
    int sampleRate = 44100;
    std::unique_ptr<AudioBackend> backend;
    std::vector<Voice> voices;
    std::vector<uint32_t> freeVoices;
    std::vector<bool> reverbs;
};

}  // namespace engine
