#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace audiotest {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int rate = 44100;

/// Amplitude of the `hz` component of every `stride`-th sample between two times in seconds
/// (Goertzel, normalised so a sine of amplitude A reads about A).
inline float Strength(const std::vector<float>& x, size_t stride, float hz, float from, float to) {
    const size_t a = static_cast<size_t>(from * rate);
    const size_t b = std::min(x.size() / stride, static_cast<size_t>(to * rate));
    if (b <= a)
        return 0.0f;
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = a; i < b; ++i) {
        const double s = x[i * stride] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2);
    return static_cast<float>(2.0 * std::sqrt(power) / static_cast<double>(b - a));
}

/// A world whose mix is rendered into memory, stepped at 60 frames per second.
struct LoopbackWorld {
    engine::World world;
    engine::AudioSystem& audio;

    LoopbackWorld()
        : audio(world.AddSystem<engine::AudioSystem>(engine::AudioSystemDef{
              .output = engine::AudioOutput::Loopback, .deviceName = {}, .sampleRate = rate})) {}

    engine::AudioSource& AddSource(const engine::AudioClip& clip, const char* name = "voice") {
        engine::AudioSourceDef def;
        def.clip = clip;
        def.playOnAwake = false;
        return world.CreateObject(name).Add<engine::AudioSource>(def);
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
        for (int i = 0; i < frames; ++i)
            world.Frame(frameSeconds);
    }

    /// Seconds recorded so far.
    float Now() const { return audio.RecordedSeconds(); }

    /// RMS of the left channel between two times of the recording, in seconds.
    float Rms(float from, float to) const {
        const auto& r = audio.Recording();
        const size_t a = std::min(r.size() / 2, static_cast<size_t>(from * rate));
        const size_t b = std::min(r.size() / 2, static_cast<size_t>(to * rate));
        if (b <= a)
            return 0.0f;
        double sum = 0.0;
        for (size_t i = a; i < b; ++i)
            sum += static_cast<double>(r[2 * i]) * r[2 * i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
    }

    /// Time in seconds of the last left sample louder than `threshold` (-1 when none).
    float LastAudible(float threshold = 1e-3f) const {
        const auto& r = audio.Recording();
        for (size_t i = r.size() / 2; i-- > 0;) {
            if (std::abs(r[2 * i]) > threshold)
                return static_cast<float>(i) / rate;
        }
        return -1.0f;
    }

    /// Strength of `hz` in the left channel between two times in seconds.
    float Tone(float hz, float from, float to) const {
        return Strength(audio.Recording(), 2, hz, from, to);
    }
};

/// A sine clip of `seconds` at `hz` with amplitude 0.5.
inline engine::AudioClip SineClip(float hz, float seconds, const char* name = "sine") {
    engine::Synth synth(rate);
    engine::ToneDef def;
    def.frequency = hz;
    def.duration = seconds;
    def.envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
    def.volume = 0.5f;
    return synth.Tone(def).ToClip(name);
}

}  // namespace audiotest
