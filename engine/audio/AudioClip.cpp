#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : data(std::make_shared<const Data>(Data{std::move(name), std::move(samples), sampleRate})) {}

const std::string& AudioClip::Name() const {
    static const std::string empty;
    return data ? data->name : empty;
}

int AudioClip::SampleRate() const {
    return data ? data->sampleRate : 0;
}

size_t AudioClip::SampleCount() const {
    return data ? data->samples.size() : 0;
}

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> empty;
    return data ? data->samples : empty;
}

float AudioClip::Length() const {
    if (!data || data->sampleRate <= 0)
        return 0.0f;
    return static_cast<float>(data->samples.size()) / static_cast<float>(data->sampleRate);
}

}  // namespace engine
