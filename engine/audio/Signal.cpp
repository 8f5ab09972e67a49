/*
 * Edits a buffer of samples in place; each edit returns the signal itself, so calls can be
 * chained. Times in seconds become sample counts through ToSamples, and edits that join two
 * signals check SameRate first. Samples may leave -1..1 between edits, since only ToClip clamps
 * them, so Gain or Normalize can still bring a loud mix back into range.
 */
#include "engine/audio/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Signals of different rates cannot be joined sample by sample; the edit is dropped.
bool SameRate(const char* edit, int rate, int otherRate) {
    if (rate == otherRate)
        return true;
    Log::Error(std::string("Signal::") + edit + ": sample rates differ (" + std::to_string(rate) +
               " and " + std::to_string(otherRate) + "); the signal is left as it was");
    return false;
}

size_t ToSamples(float seconds, int sampleRate) {
    // NaN and negative times count as 0, so Mix with a negative time starts at the first sample.
    if (!(seconds > 0.0f))
        return 0;
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}
}  // namespace

// The fallback rate keeps later divisions by the rate from dividing by zero.
Signal::Signal(int sampleRate, std::vector<float> samples)
    : sampleRate(sampleRate > 0 ? sampleRate : 44100), samples(std::move(samples)) {}

Signal Signal::Silence(float seconds, int sampleRate) {
    Signal s(sampleRate);
    // Uses the stored rate, because the constructor may have replaced the one passed in.
    s.samples.assign(ToSamples(seconds, s.sampleRate), 0.0f);
    return s;
}

float Signal::Length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

Signal& Signal::Mix(const Signal& other, float atSeconds, float gain) {
    if (!SameRate("Mix", sampleRate, other.sampleRate))
        return *this;
    const size_t offset = ToSamples(atSeconds, sampleRate);
    // Grows only if the other signal runs past the end: 0.5 s mixed at 1 s into a 1.2 s signal
    // gives 1.5 s.
    if (samples.size() < offset + other.samples.size()) {
        samples.resize(offset + other.samples.size(), 0.0f);
    }
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Then(const Signal& other) {
    if (!SameRate("Then", sampleRate, other.sampleRate))
        return *this;
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& s : samples)
        s *= gain;
    return *this;
}

Signal& Signal::Normalize(float peak) {
    const float current = Peak();
    // Silence has no peak to scale from, so it stays as it is.
    if (current > 0.0f)
        Gain(peak / current);
    return *this;
}

Signal& Signal::LowPass(float cutoffHz) {
    // The share of the distance to the input that the output moves per sample: about 0.13 for 1000
    // Hz at a rate of 44100. A lower cutoff gives a smaller share and a smoother result.
    const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / sampleRate);
    float y = 0.0f;
    for (float& s : samples) {
        y += a * (s - y);
        s = y;
    }
    return *this;
}

Signal& Signal::HighPass(float cutoffHz) {
    const float rc = 1.0f / (2.0f * std::numbers::pi_v<float> * cutoffHz);
    const float dt = 1.0f / sampleRate;
    const float alpha = rc / (rc + dt);
    float previousIn = 0.0f;
    float y = 0.0f;
    for (float& s : samples) {
        // Only changes of the input feed the output, so a constant level decays towards 0. The
        // input must be saved before s is overwritten with the result.
        y = alpha * (y + s - previousIn);
        previousIn = s;
        s = y;
    }
    return *this;
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    const size_t n = samples.size();
    const size_t in = std::min(n, ToSamples(inSeconds, sampleRate));
    const size_t out = std::min(n, ToSamples(outSeconds, sampleRate));
    // A fade of 4 samples scales by 0, 0.25, 0.5 and 0.75. The fade out mirrors this from the last
    // sample backwards; where both overlap, the factors multiply.
    for (size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / out;
    return *this;
}

Signal& Signal::Repeat(int times) {
    if (times <= 0) {
        samples.clear();
        return *this;
    }
    // Taken before the copies are added, so each pass appends only the original: 100 samples
    // repeated 3 times give 300.
    const size_t n = samples.size();
    samples.reserve(n * times);
    for (int i = 1; i < times; ++i)
        samples.insert(samples.end(), samples.begin(), samples.begin() + n);
    return *this;
}

Signal& Signal::Echo(float delaySeconds, float feedback, int count) {
    const size_t delay = ToSamples(delaySeconds, sampleRate);
    if (delay == 0 || count <= 0)
        return *this;
    // Echoes are built from this copy, so they never pick up earlier echoes already added to the
    // buffer.
    const std::vector<float> dry = samples;
    samples.resize(dry.size() + delay * count, 0.0f);
    float gain = 1.0f;
    for (int k = 1; k <= count; ++k) {
        // A feedback of 0.5 gives echoes at 0.5, 0.25, 0.125 and so on.
        gain *= feedback;
        const size_t offset = delay * k;
        for (size_t i = 0; i < dry.size(); ++i)
            samples[offset + i] += dry[i] * gain;
    }
    return *this;
}

AudioClip Signal::ToClip(std::string name) const {
    std::vector<float> clipped(samples.size());
    // Clamps into a new buffer, so the signal keeps its full range and can be edited further.
    std::transform(samples.begin(), samples.end(), clipped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    return AudioClip(std::move(name), std::move(clipped), sampleRate);
}

}  // namespace engine
