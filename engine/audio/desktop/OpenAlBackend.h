#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/detail/AudioBackend.h"

namespace engine {

/// The desktop's audio on OpenAL Soft: one source per voice, the EFX reverb with the "Psychotic"
/// preset in an auxiliary slot, and a loopback device that renders the mix into memory for
/// headless runs and tests.
class OpenAlBackend : public AudioBackend {
public:
    /// Opens the device `def` asks for (Device or Loopback); null after one log line when it
    /// cannot be opened.
    static std::unique_ptr<OpenAlBackend> Open(const AudioSystemDef& def);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    int SampleRate() const override { return sampleRate; }
    void SetListenerGain(float gain) override;
    bool CreateVoice(uint32_t voice) override;
    void DestroyVoice(uint32_t voice) override;
    void SetClip(uint32_t voice, const AudioClip& clip) override;
    void SetGain(uint32_t voice, float gain) override;
    void SetPitch(uint32_t voice, float pitch) override;
    void SetLoop(uint32_t voice, bool loop) override;
    void Play(uint32_t voice) override;
    void Stop(uint32_t voice) override;
    bool KnowsPlaying() const override { return true; }
    bool IsPlaying(uint32_t voice) const override;
    void SetSend(uint32_t voice, uint32_t reverb) override;
    void CreateReverb(uint32_t reverb) override;
    void DestroyReverb(uint32_t reverb) override;
    void Render(size_t frames, std::vector<float>* out) override;

private:
    struct Source {
        unsigned id = 0;
        AudioClip clip;
        // The clip's buffer is attached at the first play, so a deferred clip is made only when
        // it is heard.
        bool attached = false;
    };
    struct Reverb {
        unsigned effect = 0;
        unsigned slot = 0;
    };
    struct CachedBuffer {
        // Expires with the clip's samples; the buffer is then freed.
        std::weak_ptr<const void> samples;
        unsigned buffer = 0;
    };
    // The OpenAL device, context and extension entry points.
    struct Native;

    OpenAlBackend() = default;
    // Makes this device's context current: several devices may live in one process.
    void Bind() const;
    Source* Find(uint32_t voice);
    const Source* Find(uint32_t voice) const;
    unsigned BufferFor(const AudioClip& clip);
    void DropUnusedBuffers();

    int sampleRate = 44100;
    std::unique_ptr<Native> native;
    // By voice id - 1; a voice without a source has id 0.
    std::vector<Source> sources;
    std::vector<Reverb> reverbs;
    std::unordered_map<const void*, CachedBuffer> buffers;
    std::vector<float> scratch;
};

}  // namespace engine
