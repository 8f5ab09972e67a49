/*
 * Drives the audio device from the frame loop: EndFrame passes real seconds to Advance, which has
 * the device render whole sample frames, into the recording if one is kept. SaveWav later writes
 * that recording to a file.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/platform/Log.h"

namespace engine {

// The device member must stay declared before record: members are initialised in that order, and
// record depends on the output that was really opened.
AudioSystem::AudioSystem(const AudioSystemDef& def)
    : device(AudioDevice::Open(def)),
      record(def.record && device->Output() == AudioOutput::Loopback) {}

AudioSystem::~AudioSystem() = default;

AudioOutput AudioSystem::Output() const {
    return device->Output();
}

int AudioSystem::SampleRate() const {
    return device->SampleRate();
}

void AudioSystem::SetMasterVolume(float volume) {
    device->SetListenerGain(std::clamp(volume, 0.0f, 1.0f));
}

void AudioSystem::Advance(float seconds) {
    // The negated test turns away NaN as well as zero and negative times.
    if (!(seconds > 0.0f))
        return;
    pendingFrames += static_cast<double>(seconds) * device->SampleRate();
    // At 44100 samples per second, calls of 0.003 s are worth 132.3 frames: three render 132 and
    // the fourth 133.
    const double whole = std::floor(pendingFrames);
    pendingFrames -= whole;
    device->Render(static_cast<size_t>(whole), record ? &recording : nullptr);
}

float AudioSystem::RecordedSeconds() const {
    return static_cast<float>(RecordedFrames()) / static_cast<float>(device->SampleRate());
}

bool AudioSystem::SaveWav(const std::string& path) const {
    // An empty file would pass for a recording of silence.
    if (!record) {
        Log::Error("Audio: nothing was recorded, so " + path + " is not written");
        return false;
    }
    if (WavFile::Write(path, recording, 2, device->SampleRate()))
        return true;
    Log::Error("Audio: cannot write the recording to " + path);
    return false;
}

void AudioSystem::EndFrame(float unscaledDeltaSeconds) {
    Advance(unscaledDeltaSeconds);
}

}  // namespace engine
