/*
 * Keeps a table of voices and reverb slots and mirrors changes to them into the backend when one
 * is open. A voice's settings are stored here first and then forwarded through Sounding, so the
 * same calls work with no backend at all. Ids count from 1 and index the tables at id - 1. Render
 * drives time: it lets the backend mix, then moves the remaining playing voices along a clock, and
 * IsPlaying reads whichever of the two is in charge of the voice.
 */
#include "engine/audio/detail/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/AudioBackend.h"

namespace engine {

std::shared_ptr<AudioDevice> AudioDevice::Open(const AudioSystemDef& def) {
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<AudioDevice> self(new AudioDevice());
    // Without a backend this rate stays in force, and Render divides by it; an opened backend
    // replaces it with its own rate below.
    self->sampleRate = def.sampleRate > 0 ? def.sampleRate : 44100;
    if (def.output == AudioOutput::Silent)
        return self;
    AudioOutput opened = AudioOutput::Silent;
    self->backend = AudioBackend::Open(def, opened);
    if (self->backend) {
        self->output = opened;
        self->sampleRate = self->backend->SampleRate();
    }
    return self;
}

// Defined here because the header only forward-declares AudioBackend, and unique_ptr needs the
// complete type to delete it.
AudioDevice::~AudioDevice() = default;

// Needs no null check: sounding is set only when a backend exists, and the && tests it first.
bool AudioDevice::BackendKeepsTime(const Voice& v) const {
    return v.sounding && backend->KnowsPlaying();
}

void AudioDevice::SetListenerGain(float gain) {
    if (backend)
        backend->SetListenerGain(std::clamp(gain, 0.0f, 1.0f));
}

AudioDevice::Voice* AudioDevice::Find(uint32_t voice) {
    if (voice == 0 || voice > voices.size() || !voices[voice - 1].used)
        return nullptr;
    return &voices[voice - 1];
}

const AudioDevice::Voice* AudioDevice::Find(uint32_t voice) const {
    return const_cast<AudioDevice*>(this)->Find(voice);
}

// Reuses the most recently freed id before growing the table. Growing may move the stored voices,
// so a pointer from Find must not be kept across this call.
uint32_t AudioDevice::CreateVoice() {
    uint32_t id;
    if (!freeVoices.empty()) {
        id = freeVoices.back();
        freeVoices.pop_back();
    } else {
        voices.emplace_back();
        id = static_cast<uint32_t>(voices.size());
    }
    Voice& v = voices[id - 1];
    v = Voice{};
    v.used = true;
    v.sounding = backend && backend->CreateVoice(id);
    return id;
}

void AudioDevice::DestroyVoice(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    // Comes before the reset, which clears the sounding flag that Sounding looks at.
    if (AudioBackend* b = Sounding(*v))
        b->DestroyVoice(voice);
    *v = Voice{};
    freeVoices.push_back(voice);
}

void AudioDevice::SetClip(uint32_t voice, const AudioClip& clip) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->playing = false;
    v->position = 0.0;
    v->clip = clip;
    if (AudioBackend* b = Sounding(*v))
        b->SetClip(voice, clip);
}

void AudioDevice::SetGain(uint32_t voice, float gain) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->gain = gain;
    if (AudioBackend* b = Sounding(*v))
        b->SetGain(voice, gain);
}

void AudioDevice::SetPitch(uint32_t voice, float pitch) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->pitch = pitch;
    if (AudioBackend* b = Sounding(*v))
        b->SetPitch(voice, pitch);
}

void AudioDevice::SetLoop(uint32_t voice, bool loop) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->loop = loop;
    if (AudioBackend* b = Sounding(*v))
        b->SetLoop(voice, loop);
}

void AudioDevice::Play(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr || !v->clip.IsValid() || v->clip.SampleCount() == 0)
        return;
    v->playing = true;
    v->position = 0.0;
    if (AudioBackend* b = Sounding(*v))
        b->Play(voice);
}

void AudioDevice::Stop(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->playing = false;
    if (AudioBackend* b = Sounding(*v))
        b->Stop(voice);
}

bool AudioDevice::IsPlaying(uint32_t voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr)
        return false;
    return BackendKeepsTime(*v) ? backend->IsPlaying(voice) : v->playing;
}

void AudioDevice::SetSend(uint32_t voice, uint32_t slot) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    const bool validSlot = slot != 0 && slot <= reverbs.size() && reverbs[slot - 1];
    v->send = validSlot ? slot : 0;
    if (AudioBackend* b = Sounding(*v))
        b->SetSend(voice, v->send);
}

uint32_t AudioDevice::CreateReverb() {
    // Takes the lowest free slot: with slots 1 and 3 in use, the search stops at index 1 and
    // returns 2.
    auto it = std::find(reverbs.begin(), reverbs.end(), false);
    if (it == reverbs.end())
        it = reverbs.insert(reverbs.end(), false);
    *it = true;
    const auto slot = static_cast<uint32_t>(it - reverbs.begin()) + 1;
    if (backend)
        backend->CreateReverb(slot);
    return slot;
}

void AudioDevice::DestroyReverb(uint32_t slot) {
    if (slot == 0 || slot > reverbs.size() || !reverbs[slot - 1])
        return;
    // A slot still fed by a source cannot be deleted.
    for (uint32_t id = 1; id <= voices.size(); ++id) {
        if (voices[id - 1].used && voices[id - 1].send == slot)
            SetSend(id, 0);
    }
    if (backend)
        backend->DestroyReverb(slot);
    reverbs[slot - 1] = false;
}

void AudioDevice::Render(size_t frames, std::vector<float>* out) {
    if (frames == 0)
        return;
    if (backend)
        backend->Render(frames, out);
    // Voices the backend does not follow keep to the clock, so IsPlaying ends when the clip would.
    const double seconds = static_cast<double>(frames) / sampleRate;
    for (uint32_t id = 1; id <= voices.size(); ++id) {
        Voice& v = voices[id - 1];
        if (!v.used || !v.playing || BackendKeepsTime(v))
            continue;
        const double length = v.clip.Length();
        // Position counts seconds of clip: 735 frames at 44100 Hz are 1/60 s, which pitch 2 turns
        // into 1/30 s.
        v.position += seconds * v.pitch;
        if (v.position < length)
            continue;
        if (v.loop && length > 0.0) {
            // fmod drops whole laps, so a long step that reaches 1.2 s in a 0.5 s clip lands at
            // 0.2 s. The length test above keeps a zero length out of fmod; such a voice stops
            // instead.
            v.position = std::fmod(v.position, length);
        } else {
            v.playing = false;
        }
    }
}

}  // namespace engine
