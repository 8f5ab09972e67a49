#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

template <class T>
class WeakQueue;

/// A sound: mono PCM samples in -1..1 at a sample rate, with a name. Copies share the samples,
/// so a clip is cheap to hand to many sources. A deferred clip makes its samples only when they
/// are first needed (usually when it is first played), so a sound never heard costs nothing.
class AudioClip {
public:
    AudioClip() = default;
    /// `sampleRate` in samples per second; samples outside -1..1 are clipped when played.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    /// A clip whose samples and rate come from the clip `make` returns, on the first read of
    /// anything but the name, on whichever thread reads first; `make` runs once.
    static AudioClip Deferred(std::string name, std::function<AudioClip()> make);
    /// The same for a clip whose rate (samples per second) and number of samples are known
    /// before it is made, as a music loop's are: what needs only its size, such as a voice that
    /// plays unheard, then leaves it unmade. Once made, the made clip's own size counts.
    static AudioClip Deferred(std::string name, int sampleRate, size_t sampleCount,
                              std::function<AudioClip()> make);
    /// Makes one deferred clip that is still alive and not made yet, oldest first; false when
    /// there is none. For idle-time warm-up, from any thread.
    static bool MakeNextPending();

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
    /// False while a deferred clip has not made its samples yet.
    bool IsMade() const;

    /// True when both share the same samples.
    bool operator==(const AudioClip& other) const { return data == other.data; }
    /// Owns the samples and is shared by every copy: an audio backend keeps one upload per
    /// sample set under it and frees the upload when the samples are gone.
    std::shared_ptr<const void> SampleSet() const { return data; }

private:
    // The samples are written once, under `once`, and only read after `made` is set.
    struct Data {
        std::string name;
        mutable std::vector<float> samples;
        mutable int sampleRate = 0;
        mutable std::function<AudioClip()> make;
        mutable std::once_flag once;
        mutable std::atomic<bool> made{false};
        // The size given up front, 0 when not known; read until the clip is made.
        int knownRate = 0;
        size_t knownCount = 0;
    };
    static void Make(const Data& data);
    // A deferred clip not made yet whose size was given up front.
    bool SizeKnown() const;
    static bool MadeAlready(const Data& data) { return data.made.load(std::memory_order_acquire); }
    static WeakQueue<const Data>& Pending();
    const Data* Ready() const;
    std::shared_ptr<const Data> data;
};

}  // namespace engine
