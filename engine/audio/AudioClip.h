#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound: mono PCM samples in -1..1 at a sample rate, with a name. Copies share the samples,
/// so a clip is cheap to hand to many sources.
class AudioClip {
public:
    AudioClip() = default;
    /// `sampleRate` in samples per second; samples outside -1..1 are clipped when played.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    /// False for the default (empty) clip.
    bool IsValid() const { return data != nullptr; }
    /// The name given at creation (empty for the default clip).
    const std::string& Name() const;
    /// Samples per second (0 for an empty clip).
    int SampleRate() const;
    /// Number of samples (one channel).
    size_t SampleCount() const;
    /// The samples, -1..1, at SampleRate() per second.
    const std::vector<float>& Samples() const;
    /// Duration in seconds at pitch 1.
    float Length() const;

    /// True when both share the same samples.
    bool operator==(const AudioClip& other) const { return data == other.data; }

private:
    friend class AudioDevice;
    struct Data {
        std::string name;
        std::vector<float> samples;
        int sampleRate = 0;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace engine
