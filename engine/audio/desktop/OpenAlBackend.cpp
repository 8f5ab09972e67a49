/*
 * Plays the engine's voices through OpenAL, either on an output device or on a loopback device
 * that mixes into memory. `Open` sets up device and context; the other calls make that context
 * current through `Bind` and then act on the OpenAL source behind a voice id. `SetClip` just
 * stores a clip, and `Play` turns it into an OpenAL buffer on first use through a cache keyed by
 * the clip's sample set. Voices and reverbs live in vectors at id - 1, and an entry with OpenAL id
 * 0 makes no sound.
 */
#include "engine/audio/desktop/OpenAlBackend.h"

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

struct OpenAlBackend::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Lets `Render` pull samples; on an ordinary device `Render` does nothing.
    bool loopback = false;
    // Whether the device supports effects. Without it reverbs stay empty entries and `SetSend`
    // does nothing.
    bool efx = false;
};

namespace {

// Enemies each own a voice on top of the catalogue's; the library's default of 256 is tight.
constexpr ALCint monoSources = 512;
constexpr ALCint auxSends = 2;

std::string DeviceLabel(const AudioSystemDef& def) {
    if (def.output == AudioOutput::Loopback)
        return "loopback output";
    return def.deviceName.empty() ? std::string("default output device")
                                  : "output device '" + def.deviceName + "'";
}

// Tries the extended reverb first and falls back to the standard one. `effect` must be a generated
// effect of the current context.
void SetPsychoticReverb(ALuint effect) {
    const EFXEAXREVERBPROPERTIES p = EFX_REVERB_PRESET_PSYCHOTIC;
    // OpenAL keeps an error until it is read, so an old one is cleared here; otherwise the check
    // below would blame the effect type for it.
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
    // The standard reverb has no settings for low-frequency gain and decay, panning, echo,
    // modulation or reference frequencies, so those parts of the preset are dropped.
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

std::unique_ptr<AudioBackend> AudioBackend::Open(const AudioSystemDef& def, AudioOutput& opened) {
    std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::Open(def);
    // On failure the caller learns that the output is silent, along with the null backend.
    opened = backend ? def.output : AudioOutput::Silent;
    return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const AudioSystemDef& def) {
    std::unique_ptr<OpenAlBackend> self(new OpenAlBackend());
    self->sampleRate = def.sampleRate > 0 ? def.sampleRate : 44100;
    // Kept apart from `self` until everything is open: on a failed return the destructor finds no
    // `native` and touches no OpenAL state.
    auto native = std::make_unique<Native>();
    std::vector<ALCint> attributes = {ALC_MAX_AUXILIARY_SENDS, auxSends, ALC_MONO_SOURCES,
                                      monoSources};
    if (def.output == AudioOutput::Loopback) {
        native->loopback = true;
        native->device = alcLoopbackOpenDeviceSOFT(nullptr);
        // The mix format is fixed to stereo floats, which `Render` relies on, so a device that
        // cannot deliver it at this rate counts as not opened.
        if (native->device != nullptr &&
            alcIsRenderFormatSupportedSOFT(native->device, self->sampleRate, ALC_STEREO_SOFT,
                                           ALC_FLOAT_SOFT) != ALC_TRUE) {
            alcCloseDevice(native->device);
            native->device = nullptr;
        }
        // A plain linear mix: tests compare levels, so no limiter and no head-related filtering.
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT, ALC_FREQUENCY, self->sampleRate, ALC_HRTF_SOFT,
                           ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    } else {
        native->device = alcOpenDevice(def.deviceName.empty() ? nullptr : def.deviceName.c_str());
    }
    // A zero ends the attribute list; OpenAL would read past the vector without it.
    attributes.push_back(0);
    if (native->device != nullptr) {
        native->context = alcCreateContext(native->device, attributes.data());
        // A device without a context is of no use; closing it here leads both failures to the same
        // log line and null return.
        if (native->context == nullptr) {
            alcCloseDevice(native->device);
            native->device = nullptr;
        }
    }
    if (native->device == nullptr) {
        Log::Error("Audio: cannot open the " + DeviceLabel(def) + "; the game plays silently");
        return nullptr;
    }

    native->efx = alcIsExtensionPresent(native->device, "ALC_EXT_EFX") == ALC_TRUE;
    // A real device may mix at another rate than the one asked for, so the actual rate is read
    // back. A loopback device was given its rate in the attributes.
    if (def.output == AudioOutput::Device) {
        ALCint frequency = 0;
        alcGetIntegerv(native->device, ALC_FREQUENCY, 1, &frequency);
        if (frequency > 0)
            self->sampleRate = frequency;
    }
    self->native = std::move(native);
    self->Bind();
    return self;
}

OpenAlBackend::~OpenAlBackend() {
    if (!native)
        return;
    Bind();
    // Sources go first, since OpenAL refuses to delete effect slots and buffers that a source
    // still uses.
    for (Source& s : sources) {
        if (s.id != 0)
            alDeleteSources(1, &s.id);
    }
    for (Reverb& r : reverbs) {
        if (r.slot != 0)
            alDeleteAuxiliaryEffectSlots(1, &r.slot);
        if (r.effect != 0)
            alDeleteEffects(1, &r.effect);
    }
    for (auto& [key, cached] : buffers)
        alDeleteBuffers(1, &cached.buffer);
    // A context must not be current when it is destroyed. The test leaves another device's context
    // alone.
    if (alcGetCurrentContext() == native->context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(native->context);
    alcCloseDevice(native->device);
}

void OpenAlBackend::Bind() const {
    // The current context is shared by the process, so another backend may have changed it since
    // the last call.
    if (alcGetCurrentContext() != native->context)
        alcMakeContextCurrent(native->context);
}

void OpenAlBackend::SetListenerGain(float gain) {
    Bind();
    alListenerf(AL_GAIN, gain);
}

// Voice 3 is `sources[2]`. Null covers id 0, ids beyond the vector and voices without a source, so
// callers skip those quietly. The pointer holds until `CreateVoice` grows the vector.
OpenAlBackend::Source* OpenAlBackend::Find(uint32_t voice) {
    if (voice == 0 || voice > sources.size() || sources[voice - 1].id == 0)
        return nullptr;
    return &sources[voice - 1];
}

const OpenAlBackend::Source* OpenAlBackend::Find(uint32_t voice) const {
    return const_cast<OpenAlBackend*>(this)->Find(voice);
}

bool OpenAlBackend::CreateVoice(uint32_t voice) {
    if (voice == 0)
        return false;
    // Ids may arrive in any order: creating voice 5 first makes five entries, and the four before
    // it stay silent until they are created themselves.
    if (sources.size() < voice)
        sources.resize(voice);
    Source& s = sources[voice - 1];
    s = Source{};
    Bind();
    alGetError();
    alGenSources(1, &s.id);
    if (alGetError() != AL_NO_ERROR) {
        // Out of hardware voices: this one keeps its state without sound.
        s.id = 0;
        Log::Error("Audio: no voice left; a source plays silently");
        return false;
    }
    // Game sounds have no position: heard the same wherever the object is.
    alSourcei(s.id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(s.id, AL_ROLLOFF_FACTOR, 0.0f);
    return true;
}

// The entry is cleared but stays in the vector, so the other ids keep their places. A cached
// buffer remains until a later `SetClip` sweeps it or the backend closes.
void OpenAlBackend::DestroyVoice(uint32_t voice) {
    Source* s = Find(voice);
    if (s == nullptr)
        return;
    Bind();
    alSourceStop(s->id);
    alDeleteSources(1, &s->id);
    *s = Source{};
}

// Finds or makes the OpenAL buffer for a clip; 0 means there is nothing to play. Clips that report
// the same sample set share one buffer. The caller must have bound the context.
unsigned OpenAlBackend::BufferFor(const AudioClip& clip) {
    if (!clip.IsValid() || clip.SampleCount() == 0 || clip.SampleRate() <= 0)
        return 0;
    const std::shared_ptr<const void> samples = clip.SampleSet();
    auto it = buffers.find(samples.get());
    if (it != buffers.end()) {
        if (!it->second.samples.expired())
            return it->second.buffer;
        // Same address, new samples: the old buffer belongs to a clip that is gone.
        alDeleteBuffers(1, &it->second.buffer);
        // The stale entry has to go, because `emplace` below leaves an existing key untouched.
        buffers.erase(it);
    }
    std::vector<int16_t> pcm(clip.SampleCount());
    const std::vector<float>& floats = clip.Samples();
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Clamping before scaling keeps loud samples from wrapping round: 1.5 becomes 32767.
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(floats[i], -1.0f, 1.0f) * 32767.0f));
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
    // The cache holds a weak pointer, so it does not keep the samples alive; its expiry marks the
    // buffer as free to delete.
    buffers.emplace(samples.get(), CachedBuffer{samples, buffer});
    return buffer;
}

// Frees buffers whose samples are gone. It needs the context bound, as `SetClip` does before
// calling it.
void OpenAlBackend::DropUnusedBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.samples.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            // `erase` returns the next entry, so the loop advances by hand in the other branch.
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlBackend::SetClip(uint32_t voice, const AudioClip& clip) {
    Source* s = Find(voice);
    if (s == nullptr)
        return;
    Bind();
    // The order matters: OpenAL does not let a playing source change its buffer, and a buffer
    // still attached cannot be deleted. The sweep comes last because replacing the clip may
    // release its samples.
    alSourceStop(s->id);
    alSourcei(s->id, AL_BUFFER, 0);
    s->clip = clip;
    s->attached = false;
    DropUnusedBuffers();
}

// Gain, pitch and looping belong to the OpenAL source, so they survive a change of clip but are
// lost when the voice is destroyed.
void OpenAlBackend::SetGain(uint32_t voice, float gain) {
    if (Source* s = Find(voice)) {
        Bind();
        alSourcef(s->id, AL_GAIN, gain);
    }
}

void OpenAlBackend::SetPitch(uint32_t voice, float pitch) {
    if (Source* s = Find(voice)) {
        Bind();
        alSourcef(s->id, AL_PITCH, pitch);
    }
}

void OpenAlBackend::SetLoop(uint32_t voice, bool loop) {
    if (Source* s = Find(voice)) {
        Bind();
        alSourcei(s->id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlBackend::Play(uint32_t voice) {
    Source* s = Find(voice);
    if (s == nullptr)
        return;
    Bind();
    if (!s->attached) {
        alSourcei(s->id, AL_BUFFER, static_cast<ALint>(BufferFor(s->clip)));
        // Set even when `BufferFor` gave 0, so a clip that failed to load is not tried again on
        // each play; `SetClip` resets it.
        s->attached = true;
    }
    alSourceRewind(s->id);
    alSourcePlay(s->id);
}

void OpenAlBackend::Stop(uint32_t voice) {
    if (Source* s = Find(voice)) {
        Bind();
        alSourceStop(s->id);
    }
}

bool OpenAlBackend::IsPlaying(uint32_t voice) const {
    const Source* s = Find(voice);
    if (s == nullptr)
        return false;
    Bind();
    // Starting from stopped means a failed query reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(s->id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::SetSend(uint32_t voice, uint32_t reverb) {
    Source* s = Find(voice);
    if (s == nullptr || !native->efx)
        return;
    Bind();
    // Id 0, an unknown id and a reverb without a slot all come out as 0, which disconnects the
    // voice instead of keeping its old send.
    const ALint slot =
        reverb != 0 && reverb <= reverbs.size() ? static_cast<ALint>(reverbs[reverb - 1].slot) : 0;
    alSource3i(s->id, AL_AUXILIARY_SEND_FILTER, slot != 0 ? slot : AL_EFFECTSLOT_NULL, 0,
               AL_FILTER_NULL);
}

void OpenAlBackend::CreateReverb(uint32_t reverb) {
    if (reverb == 0)
        return;
    if (reverbs.size() < reverb)
        reverbs.resize(reverb);
    Reverb& r = reverbs[reverb - 1];
    // Without effects the entry stays empty, and the id still works in `SetSend` and
    // `DestroyReverb`.
    r = Reverb{};
    if (!native->efx)
        return;
    Bind();
    alGetError();
    alGenEffects(1, &r.effect);
    SetPsychoticReverb(r.effect);
    alGenAuxiliaryEffectSlots(1, &r.slot);
    // The slot copies the effect's settings at this moment, so the preset has to be filled in
    // first.
    alAuxiliaryEffectSloti(r.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(r.effect));
    if (alGetError() != AL_NO_ERROR)
        Log::Error("Audio: the reverb could not be set up");
}

void OpenAlBackend::DestroyReverb(uint32_t reverb) {
    if (reverb == 0 || reverb > reverbs.size())
        return;
    Reverb& r = reverbs[reverb - 1];
    Bind();
    // OpenAL refuses to delete a slot that a source still feeds, so voices should be moved off
    // this reverb with `SetSend` beforehand.
    if (r.slot != 0)
        alDeleteAuxiliaryEffectSlots(1, &r.slot);
    if (r.effect != 0)
        alDeleteEffects(1, &r.effect);
    r = Reverb{};
}

void OpenAlBackend::Render(size_t frames, std::vector<float>* out) {
    if (!native->loopback)
        return;
    Bind();
    if (out != nullptr) {
        const size_t start = out->size();
        // Two floats per frame: 100 frames added to 200 floats make 400. The pointer is taken
        // after the resize, which may move the data.
        out->resize(start + frames * 2);
        alcRenderSamplesSOFT(native->device, out->data() + start, static_cast<ALCsizei>(frames));
    } else {
        // Rendering is what moves a loopback mix forward, so it happens even when nobody wants the
        // samples; they land in a buffer kept between calls.
        scratch.resize(frames * 2);
        alcRenderSamplesSOFT(native->device, scratch.data(), static_cast<ALCsizei>(frames));
    }
}

}  // namespace engine
