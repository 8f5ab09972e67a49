/*
 * Gives each track a looping or one-shot voice and keeps all the voices at the stored music level,
 * lowered while the reverb is on. OnCreate makes the voices and may start some; PlayMusic later
 * switches tracks by stopping all of them first. Level and reverb changes both end in ApplyLevel,
 * which works from the initialVolume that OnCreate saved.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "game/audio/SoundVariation.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

namespace {

float MusicLevelFactor() {
    return static_cast<float>(engine::Settings::Current().GetInt(keys::music, keys::musicDefault)) /
           10.0f;
}

}  // namespace

void MusicManager::OnCreate() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        engine::Destroy(Object());
        return;
    }
    if (dontDestroy)
        Object().GetWorld().DontDestroyOnLoad(Object());
    const float level = MusicLevelFactor();
    for (Music& music : musics) {
        // Cleared before the voice is defined, so that no track starts in this loop and only the
        // one drawn below is heard.
        if (randomness)
            music.playOnAwake = false;
        // Saved before scaling, so later level changes do not compound: a track of 0.5 plays at
        // 0.4 on level 8 and at 0.2 on level 4, not at 0.16.
        music.initialVolume = music.volume;
        music.volume = music.volume * level;
        engine::AudioSourceDef def;
        def.clip = music.clip;
        def.playOnAwake = music.playOnAwake;
        def.volume = music.volume;
        def.loop = music.loop;
        music.source = Object().Add<engine::AudioSource>(def);
        if (music.playOnAwake && music.source)
            music.source->Play();
    }
    // The empty check matters because Range(0, 0) returns 0, which would index past the end.
    if (randomness && !musics.empty()) {
        const int index = SoundVariation::Range(0, static_cast<int>(musics.size()));
        if (musics[static_cast<size_t>(index)].source)
            musics[static_cast<size_t>(index)].source->Play();
    }
    audioReverbFilter = Object().Add<engine::AudioReverbFilter>(false);
}

void MusicManager::OnFrame() {
    if (engine::Input::GetKeyDown(engine::Key::C) && audioReverbFilter)
        ChangeActivityOfReverb(!audioReverbFilter->IsEnabled());
}

void MusicManager::PlayMusic(int index) {
    // Stopping comes before the index check, so an index out of range leaves silence.
    StopAll();
    if (index >= 0 && static_cast<size_t>(index) < musics.size() &&
        musics[static_cast<size_t>(index)].source)
        musics[static_cast<size_t>(index)].source->Play();
}

void MusicManager::PlayMusic(const std::string& name) {
    StopAll();
    for (Music& music : musics) {
        if (music.name == name) {
            if (music.source)
                music.source->Play();
            return;
        }
    }
}

void MusicManager::StopAll() {
    for (Music& music : musics) {
        if (music.source)
            music.source->Stop();
    }
}

void MusicManager::UpdateMusicLevel() {
    // Passing on the reverb's present state keeps the voices lowered when the level changes while
    // it is on.
    ApplyLevel(audioReverbFilter && audioReverbFilter->IsEnabled());
}

void MusicManager::ChangeActivityOfReverb(bool status) {
    if (audioReverbFilter)
        audioReverbFilter->SetEnabled(status);
    ApplyLevel(status);
}

// The manager outlives the menu where the level is set, so the level is read again each time:
// the one read at start-up would bring back music the player had turned down.
void MusicManager::ApplyLevel(bool underReverb) {
    const float level = MusicLevelFactor();
    for (Music& music : musics) {
        music.volume = music.initialVolume * level;
        // The reverb cut goes to the voice alone, and music.volume keeps the full value: 0.4 is
        // stored while 0.16 is played.
        if (music.source)
            music.source->SetVolume(underReverb ? music.volume * 2.0f / 5.0f : music.volume);
    }
}

}  // namespace tiltstreak
