#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/detail/AudioBackend.h"

namespace engine {

/// The portable build's audio: clips go to the host as PCM when a voice first plays them, and
/// each voice's start, stop and levels follow as calls (the browser plays them with WebAudio).
/// The host does not report back, so the device's clock says when a voice has finished. Every
/// reverb is the one "Psychotic" preset, so the host only learns whether a voice feeds it.
class HostAudioBackend : public AudioBackend {
public:
    explicit HostAudioBackend(int sampleRate) : sampleRate(sampleRate) {}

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
    bool KnowsPlaying() const override { return false; }
    bool IsPlaying(uint32_t) const override { return false; }
    void SetSend(uint32_t voice, uint32_t reverb) override;
    void CreateReverb(uint32_t) override {}
    void DestroyReverb(uint32_t) override {}
    void Render(size_t, std::vector<float>*) override {}

private:
    struct Voice {
        AudioClip clip;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool reverb = false;
    };
    struct Upload {
        // Expires with the clip's samples; the host's copy is then freed.
        std::weak_ptr<const void> samples;
        int32_t id = 0;
    };
    Voice* Find(uint32_t voice);
    // Tells the host the voice's levels.
    void Update(uint32_t voice, const Voice& v);
    // The host's id of the clip's samples, uploaded now when new; 0 for an empty clip.
    int32_t ClipId(const AudioClip& clip);
    void DropUnusedClips();

    int sampleRate;
    std::vector<Voice> voices;
    std::unordered_map<const void*, Upload> uploads;
    int32_t lastClip = 0;
};

}  // namespace engine
