/*
 * Holds one reverb slot of the audio device and points the object's sources at it while enabled.
 * OnCreate takes the slot, SetEnabled switches the sends between it and 0, and Release gives it
 * back. Without an audio system there is no device and no send changes.
 */
#include "engine/audio/AudioReverbFilter.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

AudioReverbFilter::~AudioReverbFilter() {
    Release();
}

void AudioReverbFilter::OnCreate() {
    AudioSystem* system = Object().GetWorld().GetSystem<AudioSystem>();
    if (system == nullptr)
        return;
    device = system->Device();
    slot = device->CreateReverb();
    // Sources without a voice yet ignore this; they ask for ActiveSlot in their own OnCreate.
    ApplyToSources(ActiveSlot());
}

void AudioReverbFilter::OnDestroy() {
    Release();
}

void AudioReverbFilter::SetEnabled(bool value) {
    enabled = value;
    ApplyToSources(ActiveSlot());
}

uint32_t AudioReverbFilter::ActiveSlot() const {
    return enabled && device ? slot : 0;
}

void AudioReverbFilter::ApplyToSources(uint32_t sendSlot) const {
    if (!device)
        return;
    for (AudioSource* source : Object().GetAll<AudioSource>())
        source->SetReverbSend(sendSlot);
}

void AudioReverbFilter::Release() {
    // The device clears the sends of any source still feeding the slot.
    if (device)
        device->DestroyReverb(slot);
    // Makes a second Release, from the destructor after OnDestroy, do nothing.
    device.reset();
    slot = 0;
}

}  // namespace engine
