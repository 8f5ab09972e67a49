#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

/// What sounds the voices of an AudioDevice: OpenAL Soft on the desktop, the host's audio in the
/// portable build. The device keeps each voice's state; a backend only mirrors it. Voices and
/// reverbs are the device's small ids (never 0).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// This build's backend for `def`, or null when it cannot be opened (the reason is logged) or
    /// Silent is asked for. `opened` says which output it gives.
    static std::unique_ptr<AudioBackend> Open(const AudioSystemDef& def, AudioOutput& opened);

    /// Mix rate in samples per second.
    virtual int SampleRate() const = 0;
    /// Gain of the whole mix, 0..1.
    virtual void SetListenerGain(float gain) = 0;

    /// A sounding voice for `voice`; false when none is left (it then plays silently).
    virtual bool CreateVoice(uint32_t voice) = 0;
    virtual void DestroyVoice(uint32_t voice) = 0;
    /// Stops the voice and gives it `clip` for its next start.
    virtual void SetClip(uint32_t voice, const AudioClip& clip) = 0;
    virtual void SetGain(uint32_t voice, float gain) = 0;
    virtual void SetPitch(uint32_t voice, float pitch) = 0;
    virtual void SetLoop(uint32_t voice, bool loop) = 0;
    /// Starts the voice's clip from its beginning.
    virtual void Play(uint32_t voice) = 0;
    virtual void Stop(uint32_t voice) = 0;
    /// True when the backend can tell at once whether its voices still sound; otherwise the
    /// device follows each voice on its own clock.
    virtual bool KnowsPlaying() const = 0;
    /// Whether the voice still sounds (asked only when KnowsPlaying()).
    virtual bool IsPlaying(uint32_t voice) const = 0;
    /// Feeds the voice to `reverb` (0: to none).
    virtual void SetSend(uint32_t voice, uint32_t reverb) = 0;

    /// A reverb with the "Psychotic" preset.
    virtual void CreateReverb(uint32_t reverb) = 0;
    virtual void DestroyReverb(uint32_t reverb) = 0;

    /// Renders `frames` stereo frames of the mix, appended to `out` when it is not null; only a
    /// loopback output renders, others play on their own clock.
    virtual void Render(size_t frames, std::vector<float>* out) = 0;
};

}  // namespace engine
