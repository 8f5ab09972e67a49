#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// A mono sound being designed in code: samples at a sample rate, edited by value. The synth
/// makes signals; mixing, joining and filtering them builds effects and music, and `ToClip`
/// hands the result to audio sources.
class Signal {
public:
    Signal() = default;
    /// `sampleRate` in samples per second.
    explicit Signal(int sampleRate, std::vector<float> samples = {});
    /// `seconds` of silence.
    static Signal Silence(float seconds, int sampleRate);

    int SampleRate() const { return sampleRate; }
    size_t SampleCount() const { return samples.size(); }
    /// Length in seconds.
    float Length() const;
    const std::vector<float>& Samples() const { return samples; }
    /// Largest absolute sample value.
    float Peak() const;

    // Editing; each returns *this so designs chain.
    /// Adds `other` times `gain`, starting `atSeconds` in; grows to fit. Rates must match (a
    /// mismatch is logged and changes nothing), as for `Then`.
    Signal& Mix(const Signal& other, float atSeconds = 0.0f, float gain = 1.0f);
    /// Appends `other` after the end (rates must match).
    Signal& Then(const Signal& other);
    /// Multiplies every sample by `gain`.
    Signal& Gain(float gain);
    /// Scales so the peak is `peak` (a silent signal stays silent).
    Signal& Normalize(float peak = 1.0f);
    /// One-pole low pass at `cutoffHz`: softens, removes highs.
    Signal& LowPass(float cutoffHz);
    /// One-pole high pass at `cutoffHz`: thins, removes lows and offset.
    Signal& HighPass(float cutoffHz);
    /// Linear fades of `inSeconds` at the start and `outSeconds` at the end (no clicks).
    Signal& Fade(float inSeconds, float outSeconds);
    /// Repeats the whole signal `times` times in a row.
    Signal& Repeat(int times);
    /// Feedback delay: echoes `delaySeconds` apart, each `feedback` times the last, `count` of
    /// them; the signal grows to hold the last echo.
    Signal& Echo(float delaySeconds, float feedback, int count);

    /// A clip named `name` sharing nothing with this signal (samples clipped to -1..1).
    AudioClip ToClip(std::string name) const;

private:
    int sampleRate = 44100;
    std::vector<float> samples;
};

}  // namespace engine
