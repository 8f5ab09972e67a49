#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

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
    /// (loopback), or advances silent voices by that many frames of time.
    void Render(size_t frames, std::vector<float>* out);

private:
    struct Voice {
        bool used = false;
        unsigned source = 0;
        AudioClip clip;
        // The clip's buffer is attached at the first play, so a deferred clip is made only when
        // it is heard.
        bool attached = false;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        uint32_t send = 0;
        // Silent mode keeps the play state itself; a device reports its own.
        bool playing = false;
        double position = 0.0;
    };
    struct Reverb {
        bool used = false;
        unsigned effect = 0;
        unsigned slot = 0;
    };
    struct CachedBuffer {
        // Expires with the clip's samples; the buffer is then freed.
        std::weak_ptr<const void> samples;
        unsigned buffer = 0;
    };
    // The OpenAL device, context and extension entry points.
    struct Backend;

    AudioDevice() = default;
    Voice* Find(uint32_t voice);
    const Voice* Find(uint32_t voice) const;
    // Makes this device's context current: several devices may live in one process.
    void Bind() const;
    unsigned BufferFor(const AudioClip& clip);
    void DropUnusedBuffers();

    AudioOutput output = AudioOutput::Silent;
    int sampleRate = 44100;
    std::unique_ptr<Backend> backend;
    std::vector<Voice> voices;
    std::vector<uint32_t> freeVoices;
    std::vector<Reverb> reverbs;
    std::unordered_map<const void*, CachedBuffer> buffers;
    std::vector<float> scratch;
};

}  // namespace engine
