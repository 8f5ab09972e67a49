#include "engine/audio/detail/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

struct AudioDevice::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool efx = false;
};

namespace {

// Enemies each own a voice on top of the catalogue's; the library's default of 256 is tight.
constexpr ALCint kMonoSources = 512;
constexpr ALCint kAuxSends = 2;

std::string DeviceLabel(const AudioSystemDef& def) {
    if (def.output == AudioOutput::Loopback)
        return "loopback output";
    return def.deviceName.empty() ? std::string("default output device")
                                  : "output device '" + def.deviceName + "'";
}

void SetPsychoticReverb(ALuint effect) {
    const EFXEAXREVERBPROPERTIES p = EFX_REVERB_PRESET_PSYCHOTIC;
    alGetError();
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    if (alGetError() == AL_NO_ERROR) {
        alEffectf(effect, AL_EAXREVERB_DENSITY, p.flDensity);
        alEffectf(effect, AL_EAXREVERB_DIFFUSION, p.flDiffusion);
        alEffectf(effect, AL_EAXREVERB_GAIN, p.flGain);
        alEffectf(effect, AL_EAXREVERB_GAINHF, p.flGainHF);
        alEffectf(effect, AL_EAXREVERB_GAINLF, p.flGainLF);
        alEffectf(effect, AL_EAXREVERB_DECAY_TIME, p.flDecayTime);
        alEffectf(effect, AL_EAXREVERB_DECAY_HFRATIO, p.flDecayHFRatio);
        alEffectf(effect, AL_EAXREVERB_DECAY_LFRATIO, p.flDecayLFRatio);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
        alEffectf(effect, AL_EAXREVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
        alEffectfv(effect, AL_EAXREVERB_REFLECTIONS_PAN, p.flReflectionsPan);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
        alEffectf(effect, AL_EAXREVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
        alEffectfv(effect, AL_EAXREVERB_LATE_REVERB_PAN, p.flLateReverbPan);
        alEffectf(effect, AL_EAXREVERB_ECHO_TIME, p.flEchoTime);
        alEffectf(effect, AL_EAXREVERB_ECHO_DEPTH, p.flEchoDepth);
        alEffectf(effect, AL_EAXREVERB_MODULATION_TIME, p.flModulationTime);
        alEffectf(effect, AL_EAXREVERB_MODULATION_DEPTH, p.flModulationDepth);
        alEffectf(effect, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
        alEffectf(effect, AL_EAXREVERB_HFREFERENCE, p.flHFReference);
        alEffectf(effect, AL_EAXREVERB_LFREFERENCE, p.flLFReference);
        alEffectf(effect, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
        alEffecti(effect, AL_EAXREVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
        return;
    }
    // Without the extended reverb the standard one still carries the preset's character.
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_DENSITY, p.flDensity);
    alEffectf(effect, AL_REVERB_DIFFUSION, p.flDiffusion);
    alEffectf(effect, AL_REVERB_GAIN, p.flGain);
    alEffectf(effect, AL_REVERB_GAINHF, p.flGainHF);
    alEffectf(effect, AL_REVERB_DECAY_TIME, p.flDecayTime);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, p.flDecayHFRatio);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, p.flReflectionsGain);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, p.flReflectionsDelay);
    alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, p.flLateReverbGain);
    alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, p.flLateReverbDelay);
    alEffectf(effect, AL_REVERB_AIR_ABSORPTION_GAINHF, p.flAirAbsorptionGainHF);
    alEffectf(effect, AL_REVERB_ROOM_ROLLOFF_FACTOR, p.flRoomRolloffFactor);
    alEffecti(effect, AL_REVERB_DECAY_HFLIMIT, p.iDecayHFLimit);
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(const AudioSystemDef& def) {
    std::shared_ptr<AudioDevice> self(new AudioDevice());
    self->sampleRate = def.sampleRate > 0 ? def.sampleRate : 44100;
    if (def.output == AudioOutput::Silent)
        return self;

    auto backend = std::make_unique<Backend>();
    std::vector<ALCint> attributes = {ALC_MAX_AUXILIARY_SENDS, kAuxSends, ALC_MONO_SOURCES,
                                      kMonoSources};
    if (def.output == AudioOutput::Loopback) {
        backend->loopback = true;
        backend->device = alcLoopbackOpenDeviceSOFT(nullptr);
        if (backend->device != nullptr &&
            alcIsRenderFormatSupportedSOFT(backend->device, self->sampleRate, ALC_STEREO_SOFT,
                                           ALC_FLOAT_SOFT) != ALC_TRUE) {
            alcCloseDevice(backend->device);
            backend->device = nullptr;
        }
        // A plain linear mix: tests compare levels, so no limiter and no head-related filtering.
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT, ALC_FREQUENCY, self->sampleRate, ALC_HRTF_SOFT,
                           ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    } else {
        backend->device = alcOpenDevice(def.deviceName.empty() ? nullptr : def.deviceName.c_str());
    }
    attributes.push_back(0);
    if (backend->device != nullptr) {
        backend->context = alcCreateContext(backend->device, attributes.data());
        if (backend->context == nullptr) {
            alcCloseDevice(backend->device);
            backend->device = nullptr;
        }
    }
    if (backend->device == nullptr) {
        Log::Error("Audio: cannot open the " + DeviceLabel(def) + "; the game plays silently");
        return self;
    }

    backend->efx = alcIsExtensionPresent(backend->device, "ALC_EXT_EFX") == ALC_TRUE;
    if (def.output == AudioOutput::Device) {
        ALCint frequency = 0;
        alcGetIntegerv(backend->device, ALC_FREQUENCY, 1, &frequency);
        if (frequency > 0)
            self->sampleRate = frequency;
    }
    self->backend = std::move(backend);
    self->output = def.output;
    self->Bind();
    return self;
}

AudioDevice::~AudioDevice() {
    if (!backend)
        return;
    Bind();
    for (Voice& v : voices) {
        if (v.source != 0)
            alDeleteSources(1, &v.source);
    }
    for (Reverb& r : reverbs) {
        if (r.slot != 0)
            alDeleteAuxiliaryEffectSlots(1, &r.slot);
        if (r.effect != 0)
            alDeleteEffects(1, &r.effect);
    }
    for (auto& [key, cached] : buffers)
        alDeleteBuffers(1, &cached.buffer);
    if (alcGetCurrentContext() == backend->context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(backend->context);
    alcCloseDevice(backend->device);
}

void AudioDevice::Bind() const {
    if (backend && alcGetCurrentContext() != backend->context) {
        alcMakeContextCurrent(backend->context);
    }
}

void AudioDevice::SetListenerGain(float gain) {
    if (!backend)
        return;
    Bind();
    alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

AudioDevice::Voice* AudioDevice::Find(uint32_t voice) {
    if (voice == 0 || voice > voices.size() || !voices[voice - 1].used)
        return nullptr;
    return &voices[voice - 1];
}

const AudioDevice::Voice* AudioDevice::Find(uint32_t voice) const {
    return const_cast<AudioDevice*>(this)->Find(voice);
}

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
    if (backend) {
        Bind();
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) {
            // Out of hardware voices: this one keeps its state without sound.
            v.source = 0;
            Log::Error("Audio: no voice left; a source plays silently");
        } else {
            // Game sounds have no position: heard the same wherever the object is.
            alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
        }
    }
    return id;
}

void AudioDevice::DestroyVoice(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    if (v->source != 0) {
        Bind();
        alSourceStop(v->source);
        alDeleteSources(1, &v->source);
    }
    *v = Voice{};
    freeVoices.push_back(voice);
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
    if (!clip.IsValid() || clip.SampleCount() == 0 || clip.SampleRate() <= 0)
        return 0;
    const void* key = clip.data.get();
    auto it = buffers.find(key);
    if (it != buffers.end()) {
        if (!it->second.samples.expired())
            return it->second.buffer;
        // Same address, new samples: the old buffer belongs to a clip that is gone.
        alDeleteBuffers(1, &it->second.buffer);
        buffers.erase(it);
    }
    std::vector<int16_t> pcm(clip.SampleCount());
    const std::vector<float>& samples = clip.Samples();
    for (size_t i = 0; i < pcm.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Audio: cannot load the clip '" + clip.Name() + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers.emplace(key, CachedBuffer{std::shared_ptr<const void>(clip.data), buffer});
    return buffer;
}

void AudioDevice::DropUnusedBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.samples.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioDevice::SetClip(uint32_t voice, const AudioClip& clip) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->playing = false;
    v->position = 0.0;
    if (v->source != 0) {
        Bind();
        alSourceStop(v->source);
        alSourcei(v->source, AL_BUFFER, 0);
        v->clip = clip;
        v->attached = false;
        DropUnusedBuffers();
    } else {
        v->clip = clip;
    }
}

void AudioDevice::SetGain(uint32_t voice, float gain) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->gain = gain;
    if (v->source != 0) {
        Bind();
        alSourcef(v->source, AL_GAIN, gain);
    }
}

void AudioDevice::SetPitch(uint32_t voice, float pitch) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->pitch = pitch;
    if (v->source != 0) {
        Bind();
        alSourcef(v->source, AL_PITCH, pitch);
    }
}

void AudioDevice::SetLoop(uint32_t voice, bool loop) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->loop = loop;
    if (v->source != 0) {
        Bind();
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioDevice::Play(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr || !v->clip.IsValid() || v->clip.SampleCount() == 0)
        return;
    if (v->source != 0) {
        Bind();
        if (!v->attached) {
            alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(v->clip)));
            v->attached = true;
        }
        alSourceRewind(v->source);
        alSourcePlay(v->source);
    } else {
        v->playing = true;
        v->position = 0.0;
    }
}

void AudioDevice::Stop(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    v->playing = false;
    if (v->source != 0) {
        Bind();
        alSourceStop(v->source);
    }
}

bool AudioDevice::IsPlaying(uint32_t voice) const {
    const Voice* v = Find(voice);
    if (v == nullptr)
        return false;
    if (v->source == 0)
        return v->playing;
    Bind();
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::SetSend(uint32_t voice, uint32_t slot) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    const bool validSlot = slot != 0 && slot <= reverbs.size() && reverbs[slot - 1].used;
    v->send = validSlot ? slot : 0;
    if (v->source != 0 && backend->efx) {
        Bind();
        const ALint alSlot = validSlot ? static_cast<ALint>(reverbs[slot - 1].slot) : 0;
        alSource3i(v->source, AL_AUXILIARY_SEND_FILTER, alSlot != 0 ? alSlot : AL_EFFECTSLOT_NULL,
                   0, AL_FILTER_NULL);
    }
}

uint32_t AudioDevice::CreateReverb() {
    auto it = std::find_if(reverbs.begin(), reverbs.end(), [](const Reverb& r) { return !r.used; });
    if (it == reverbs.end())
        it = reverbs.insert(reverbs.end(), Reverb{});
    *it = Reverb{};
    it->used = true;
    if (backend && backend->efx) {
        Bind();
        alGetError();
        alGenEffects(1, &it->effect);
        SetPsychoticReverb(it->effect);
        alGenAuxiliaryEffectSlots(1, &it->slot);
        alAuxiliaryEffectSloti(it->slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(it->effect));
        if (alGetError() != AL_NO_ERROR)
            Log::Error("Audio: the reverb could not be set up");
    }
    return static_cast<uint32_t>(it - reverbs.begin()) + 1;
}

void AudioDevice::DestroyReverb(uint32_t slot) {
    if (slot == 0 || slot > reverbs.size() || !reverbs[slot - 1].used)
        return;
    // A slot still fed by a source cannot be deleted.
    for (uint32_t id = 1; id <= voices.size(); ++id) {
        if (voices[id - 1].used && voices[id - 1].send == slot)
            SetSend(id, 0);
    }
    Reverb& r = reverbs[slot - 1];
    if (backend) {
        Bind();
        if (r.slot != 0)
            alDeleteAuxiliaryEffectSlots(1, &r.slot);
        if (r.effect != 0)
            alDeleteEffects(1, &r.effect);
    }
    r = Reverb{};
}

void AudioDevice::Render(size_t frames, std::vector<float>* out) {
    if (frames == 0)
        return;
    if (backend && backend->loopback) {
        Bind();
        if (out != nullptr) {
            const size_t start = out->size();
            out->resize(start + frames * 2);
            alcRenderSamplesSOFT(backend->device, out->data() + start,
                                 static_cast<ALCsizei>(frames));
        } else {
            scratch.resize(frames * 2);
            alcRenderSamplesSOFT(backend->device, scratch.data(), static_cast<ALCsizei>(frames));
        }
    }
    // Voices without a device voice follow the clock, so IsPlaying ends when the clip would.
    const double seconds = static_cast<double>(frames) / sampleRate;
    for (Voice& v : voices) {
        if (!v.used || v.source != 0 || !v.playing)
            continue;
        const double length = v.clip.Length();
        v.position += seconds * v.pitch;
        if (v.position < length)
            continue;
        if (v.loop && length > 0.0) {
            v.position = std::fmod(v.position, length);
        } else {
            v.playing = false;
        }
    }
}

}  // namespace engine
