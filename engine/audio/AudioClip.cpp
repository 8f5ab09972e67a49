/*
 * Holds sample data behind shared pointers and creates deferred samples on demand. Copies of a
 * clip point at one Data block, so making it through one copy makes it for them all. Reads of
 * samples go through Ready, which runs Make first; size queries skip that while a size given up
 * front still applies. Deferred clips also enter a shared queue that MakeNextPending drains ahead
 * of use.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/detail/WeakQueue.h"

namespace engine {

namespace {

// Name and Samples return references, so an empty clip needs objects that outlive the call.
const std::string emptyName;
const std::vector<float> noSamples;

}  // namespace

WeakQueue<const AudioClip::Data>& AudioClip::Pending() {
    static WeakQueue<const Data> pending;
    return pending;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate) {
    auto made = std::make_shared<Data>();
    made->name = std::move(name);
    made->samples = std::move(samples);
    made->sampleRate = sampleRate;
    // Marks the data complete, so Make returns before reaching the unset make function.
    made->made = true;
    data = std::move(made);
}

AudioClip AudioClip::Deferred(std::string name, std::function<AudioClip()> make) {
    return Deferred(std::move(name), 0, 0, std::move(make));
}

AudioClip AudioClip::Deferred(std::string name, int sampleRate, size_t sampleCount,
                              std::function<AudioClip()> make) {
    auto made = std::make_shared<Data>();
    made->name = std::move(name);
    made->make = std::move(make);
    made->knownRate = sampleRate;
    made->knownCount = sampleCount;
    Pending().Push(made, MadeAlready);
    AudioClip clip;
    clip.data = std::move(made);
    return clip;
}

void AudioClip::Make(const Data& d) {
    if (d.made.load(std::memory_order_acquire))
        return;
    // Threads arriving together wait here until one has finished. If make throws, the flag stays
    // unset and the next read tries again.
    std::call_once(d.once, [&d] {
        const AudioClip made = d.make();
        if (const Data* source = made.Ready()) {
            // A clip made just for this one gives its samples up instead of copying them.
            if (made.data.use_count() == 1)
                d.samples = std::move(source->samples);
            else
                d.samples = source->samples;
            d.sampleRate = source->sampleRate;
        }
        // What the design captured is not needed again.
        d.make = nullptr;
        // Stored last: a thread that sees true through the acquire load also sees the finished
        // samples and rate.
        d.made.store(true, std::memory_order_release);
    });
}

bool AudioClip::MakeNextPending() {
    // The shared pointer keeps the data alive during Make, even if the last clip goes away.
    const std::shared_ptr<const Data> next = Pending().Pop(MadeAlready);
    if (next)
        Make(*next);
    return next != nullptr;
}

const AudioClip::Data* AudioClip::Ready() const {
    if (!data)
        return nullptr;
    Make(*data);
    return data.get();
}

bool AudioClip::IsMade() const {
    return !data || data->made.load(std::memory_order_acquire);
}

const std::string& AudioClip::Name() const {
    return data ? data->name : emptyName;
}

bool AudioClip::SizeKnown() const {
    // Requiring a positive rate also protects the division in Length: 88200 samples at 44100 give
    // 2 seconds.
    return data && data->knownRate > 0 && !MadeAlready(*data);
}

int AudioClip::SampleRate() const {
    if (SizeKnown())
        return data->knownRate;
    const Data* d = Ready();
    return d ? d->sampleRate : 0;
}

size_t AudioClip::SampleCount() const {
    if (SizeKnown())
        return data->knownCount;
    const Data* d = Ready();
    return d ? d->samples.size() : 0;
}

const std::vector<float>& AudioClip::Samples() const {
    const Data* d = Ready();
    return d ? d->samples : noSamples;
}

float AudioClip::Length() const {
    if (SizeKnown())
        return static_cast<float>(data->knownCount) / static_cast<float>(data->knownRate);
    const Data* d = Ready();
    if (!d || d->sampleRate <= 0)
        return 0.0f;
    return static_cast<float>(d->samples.size()) / static_cast<float>(d->sampleRate);
}

}  // namespace engine
