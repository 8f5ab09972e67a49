/*
 * Forwards voices to functions the host provides and keeps, per voice, the clip and levels those
 * calls need. SetClip only stores the clip; its samples are uploaded by ClipId on a Play that
 * finds them new, and later plays reuse the id. Uploads are shared between voices through a map
 * keyed by sample address, which holds the samples weakly so that it does not keep them alive.
 * Each level setter stores its value and resends the full set through Update.
 */
#include "engine/audio/portable/HostAudioBackend.h"

#include "engine/platform/Log.h"
#include "engine/platform/portable/HostImports.h"

namespace engine {

std::unique_ptr<AudioBackend> AudioBackend::Open(const AudioSystemDef& def, AudioOutput& opened) {
    // The host mixes on its own; there is no loopback to render into memory.
    if (def.output != AudioOutput::Device) {
        if (def.output == AudioOutput::Loopback)
            Log::Error("Audio: this build has no mixer of its own; nothing is recorded");
        opened = AudioOutput::Silent;
        return nullptr;
    }
    opened = AudioOutput::Device;
    return std::make_unique<HostAudioBackend>(def.sampleRate > 0 ? def.sampleRate : 44100);
}

void HostAudioBackend::SetListenerGain(float gain) {
    host_audio_master(gain);
}

HostAudioBackend::Voice* HostAudioBackend::Find(uint32_t voice) {
    return voice == 0 || voice > voices.size() ? nullptr : &voices[voice - 1];
}

// The caller chooses the id, so the table grows to reach it: id 3 on an empty table makes three
// entries. A reused id starts again from default levels.
bool HostAudioBackend::CreateVoice(uint32_t voice) {
    if (voice == 0)
        return false;
    if (voices.size() < voice)
        voices.resize(voice);
    voices[voice - 1] = Voice{};
    return true;
}

void HostAudioBackend::DestroyVoice(uint32_t voice) {
    if (Voice* v = Find(voice)) {
        host_audio_stop(static_cast<int32_t>(voice));
        *v = Voice{};
    }
}

void HostAudioBackend::SetClip(uint32_t voice, const AudioClip& clip) {
    if (Voice* v = Find(voice)) {
        host_audio_stop(static_cast<int32_t>(voice));
        v->clip = clip;
        // Runs after the assignment, because letting go of the old clip may be what expires its
        // samples.
        DropUnusedClips();
    }
}

void HostAudioBackend::Update(uint32_t voice, const Voice& v) {
    host_audio_set(static_cast<int32_t>(voice), v.gain, v.pitch, v.loop ? 1 : 0, v.reverb ? 1 : 0);
}

void HostAudioBackend::SetGain(uint32_t voice, float gain) {
    if (Voice* v = Find(voice)) {
        v->gain = gain;
        Update(voice, *v);
    }
}

void HostAudioBackend::SetPitch(uint32_t voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = pitch;
        Update(voice, *v);
    }
}

void HostAudioBackend::SetLoop(uint32_t voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
        Update(voice, *v);
    }
}

void HostAudioBackend::SetSend(uint32_t voice, uint32_t reverb) {
    if (Voice* v = Find(voice)) {
        v->reverb = reverb != 0;
        Update(voice, *v);
    }
}

int32_t HostAudioBackend::ClipId(const AudioClip& clip) {
    if (!clip.IsValid() || clip.SampleCount() == 0 || clip.SampleRate() <= 0)
        return 0;
    const std::shared_ptr<const void> samples = clip.SampleSet();
    // An address alone does not identify samples, since the allocator can hand it out again after
    // a free; a hit counts only while the weak pointer is alive.
    auto it = uploads.find(samples.get());
    if (it != uploads.end()) {
        if (!it->second.samples.expired())
            return it->second.id;
        // Same address, new samples: the old upload belongs to a clip that is gone.
        host_audio_clip_free(it->second.id);
        uploads.erase(it);
    }
    // Incremented before use, so the first id is 1 and 0 stays free to mean nothing to play.
    const int32_t id = ++lastClip;
    const std::vector<float>& pcm = clip.Samples();
    host_audio_clip(id, pcm.data(), static_cast<int32_t>(pcm.size()), clip.SampleRate());
    uploads.emplace(samples.get(), Upload{samples, id});
    return id;
}

void HostAudioBackend::DropUnusedClips() {
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.samples.expired()) {
            host_audio_clip_free(it->second.id);
            // erase returns the next entry, so the loop advances by itself only past entries it
            // keeps.
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void HostAudioBackend::Play(uint32_t voice) {
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    // Levels set before this call travel with it, so a voice configured while stopped starts with
    // them.
    const int32_t clip = ClipId(v->clip);
    if (clip != 0) {
        host_audio_play(static_cast<int32_t>(voice), clip, v->gain, v->pitch, v->loop ? 1 : 0,
                        v->reverb ? 1 : 0);
    }
}

void HostAudioBackend::Stop(uint32_t voice) {
    if (Find(voice) != nullptr)
        host_audio_stop(static_cast<int32_t>(voice));
}

}  // namespace engine
