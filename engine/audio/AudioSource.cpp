/*
 * Plays a clip through one voice of the audio device and keeps the settings beside it. OnCreate
 * takes the voice and hands it the stored settings; after that, each settings change is stored and
 * passed on at once. While there is no device, settings are only stored and playback calls do
 * nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Below this the mixer would stall the voice; a source that should not sound is stopped instead.
constexpr float minPitch = 0.01f;
}  // namespace

AudioSource::AudioSource(const AudioSourceDef& def) : settings(def) {
    // Applies the same limits as the setters: a volume of 1.5 becomes 1, a pitch of 0 becomes
    // 0.01.
    settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    settings.pitch = std::max(settings.pitch, minPitch);
}

AudioSource::~AudioSource() {
    Release();
}

void AudioSource::OnCreate() {
    AudioSystem* system = Object().GetWorld().GetSystem<AudioSystem>();
    if (system == nullptr)
        return;
    device = system->Device();
    voice = device->CreateVoice();
    device->SetClip(voice, settings.clip);
    device->SetGain(voice, settings.volume);
    device->SetPitch(voice, settings.pitch);
    device->SetLoop(voice, settings.loop);
    // A filter created earlier could not reach this voice, so its slot is fetched here. One
    // created later still reports 0 now and sets the send itself.
    if (const AudioReverbFilter* filter = Get<AudioReverbFilter>()) {
        SetReverbSend(filter->ActiveSlot());
    }
}

void AudioSource::OnActivate() {
    if (settings.playOnAwake)
        Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnDestroy() {
    Release();
}

void AudioSource::Release() {
    if (device)
        device->DestroyVoice(voice);
    // OnDestroy and the destructor both come here; the null device makes the second call do
    // nothing.
    device.reset();
    voice = 0;
}

void AudioSource::Play() {
    if (device)
        device->Play(voice);
}

void AudioSource::Stop() {
    if (device)
        device->Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return device && device->IsPlaying(voice);
}

void AudioSource::SetClip(const AudioClip& value) {
    settings.clip = value;
    if (device)
        device->SetClip(voice, value);
}

void AudioSource::SetVolume(float value) {
    settings.volume = std::clamp(value, 0.0f, 1.0f);
    if (device)
        device->SetGain(voice, settings.volume);
}

void AudioSource::SetPitch(float value) {
    settings.pitch = std::max(value, minPitch);
    if (device)
        device->SetPitch(voice, settings.pitch);
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    if (device)
        device->SetLoop(voice, value);
}

void AudioSource::SetReverbSend(uint32_t slot) {
    // The slot is not stored, so a call before the voice exists has no effect; OnCreate asks the
    // filter instead.
    if (device)
        device->SetSend(voice, slot);
}

}  // namespace engine
