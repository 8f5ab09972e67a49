/*
 * Gives each catalogue entry its own voice on this object and starts it by name or index. OnCreate
 * has to run first, because it makes the voices and reads the level. The play methods then look an
 * entry up, settle its volume and pitch, and hand both to Start. The level is cached, so a changed
 * setting is heard only after UpdateAudioLevel, and then from the next play on.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "game/audio/SoundVariation.h"
#include "game/core/SettingsKeys.h"

namespace GameArchitecture {

void AudioManager::OnCreate() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        // A later copy leaves here, before it makes voices, so Instance keeps pointing at the
        // first manager.
        engine::Destroy(Object());
        return;
    }
    if (dontDestroy)
        Object().GetWorld().DontDestroyOnLoad(Object());
    for (Sound& sound : sounds) {
        engine::AudioSourceDef def;
        def.clip = sound.clip;
        def.playOnAwake = false;
        def.loop = false;
        sound.source = Object().Add<engine::AudioSource>(def);
    }
    UpdateAudioLevel();
}

void AudioManager::UpdateAudioLevel() {
    audioLevel = static_cast<float>(engine::Settings::Current().GetInt(
        tiltstreak::keys::audio, tiltstreak::keys::audioDefault));
}

// The first entry wins when names repeat, and an unknown name gives null, which the callers turn
// into silence. The pointer reaches into the vector, so it must not be kept across a change to the
// catalogue.
Sound* AudioManager::Find(const std::string& name) {
    for (Sound& sound : sounds) {
        if (sound.name == name)
            return &sound;
    }
    return nullptr;
}

Sound* AudioManager::At(int index) {
    if (index < 0 || static_cast<size_t>(index) >= sounds.size())
        return nullptr;
    return &sounds[static_cast<size_t>(index)];
}

// An entry has one voice, so starting it again while it still sounds also changes the volume and
// pitch of that sound.
void AudioManager::Start(Sound* sound, float volume, float pitch) {
    if (sound == nullptr || !sound->source)
        return;
    sound->source->SetVolume(volume);
    sound->source->SetPitch(pitch);
    sound->source->Play();
}

void AudioManager::PlayClip(const std::string& name) {
    Sound* sound = Find(name);
    // With an entry volume of 0.5 and level 8, the voice gets 0.5 * 8 / 10 = 0.4; level 0 makes it
    // silent.
    if (sound)
        Start(sound, sound->volume * audioLevel / 10.0f, sound->pitch);
}

void AudioManager::PlayClip(int index) {
    Sound* sound = At(index);
    if (sound)
        Start(sound, sound->volume * audioLevel / 10.0f, sound->pitch);
}

void AudioManager::PlayClip(const std::string& name, float pitch) {
    Sound* sound = Find(name);
    if (sound)
        Start(sound, sound->volume * audioLevel / 10.0f, pitch);
}

void AudioManager::PlayClipWithRandomPitch(const std::string& name, float minPitch,
                                           float maxPitch) {
    Sound* sound = Find(name);
    if (sound)
        Start(sound, sound->volume * audioLevel / 10.0f,
              tiltstreak::SoundVariation::Range(minPitch, maxPitch));
}

void AudioManager::PlayClipWithRandomPitch(int index, float minPitch, float maxPitch) {
    Sound* sound = At(index);
    if (sound)
        Start(sound, sound->volume * audioLevel / 10.0f,
              tiltstreak::SoundVariation::Range(minPitch, maxPitch));
}

void AudioManager::PlayClipWithRandomVolume(const std::string& name, float minVolume,
                                            float maxVolume) {
    Sound* sound = Find(name);
    if (sound)
        Start(sound, tiltstreak::SoundVariation::Range(minVolume, maxVolume), sound->pitch);
}

void AudioManager::PlayClipWithRandomVolume(int index, float minVolume, float maxVolume) {
    Sound* sound = At(index);
    if (sound)
        Start(sound, tiltstreak::SoundVariation::Range(minVolume, maxVolume), sound->pitch);
}

}  // namespace GameArchitecture
