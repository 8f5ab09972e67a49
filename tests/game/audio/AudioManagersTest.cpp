/*
 * Checks the sound and music managers on a loopback output by reading volume, pitch and playing
 * state from their AudioSource voices. A test stores a level, runs a scene builder that adds a
 * manager with short beeps, and then reaches that manager through its static Instance. Levels and
 * random seeds are set before Build when they must affect what the manager does on creation, such
 * as starting the music. The expected volumes follow entry volume x level / 10, with a further
 * factor of 0.4 under the reverb.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "support/TempFolder.h"

namespace {

using GameArchitecture::AudioManager;
using GameArchitecture::Sound;
using tiltstreak::Music;
using tiltstreak::MusicManager;

// The half-second length matters: the restart test times its frames around it.
engine::AudioClip Beep() {
    engine::ToneDef tone;
    tone.duration = 0.5f;
    return engine::Synth().Tone(tone).ToClip("beep");
}

// A world with the loopback output and a fresh settings store. `Build` runs a scene builder, so
// the managers' scene data is in place before their creation hooks, as in the game's scenes.
class AudioFixture {
public:
    // Settings are opened before the audio system is added, so anything created in the world finds
    // this test's own store.
    AudioFixture() {
        engine::Settings::Open(dir.String());
        engine::AudioSystemDef def;
        def.output = engine::AudioOutput::Loopback;
        def.record = false;
        world.AddSystem<engine::AudioSystem>(def);
    }
    // The store is reached statically, so it is closed here before the next fixture opens its own.
    ~AudioFixture() { engine::Settings::Close(); }

    /// Stores `level` under `key`; -1 leaves the key absent.
    void Store(const char* key, int level) {
        // Zero is a real level, mute, and must be stored; only a negative value means "no key".
        if (level >= 0)
            engine::Settings::Current().SetInt(key, level);
    }
    // Registers the builder under the same scene number and loads it at once. A second call in one
    // test therefore brings in a new scene, which is how a later copy of a manager arrives.
    void Build(std::function<void(engine::World&)> builder) {
        world.RegisterScene(7, std::move(builder));
        world.LoadSceneNow(7);
    }

    // Declared before the world, so it is destroyed after it, and the settings are closed while
    // the folder object is still alive.
    testsupport::TempFolder dir;
    engine::World world;
};

// Two entries share the name "click" but differ in volume, so a test can tell which one answers.
// Voices are not set here; tests read them from `source` after Build.
AudioManager& AddSounds(engine::World& world) {
    auto& manager = world.CreateObject("Audio").Add<AudioManager>();
    manager.sounds = {Sound{"click", Beep(), 0.5f, 1.0f, {}},
                      Sound{"change", Beep(), 1.0f, 1.5f, {}},
                      Sound{"click", Beep(), 1.0f, 0.7f, {}}};
    return manager;
}

MusicManager& AddMusic(engine::World& world, int tracks, bool randomness) {
    auto& manager = world.CreateObject("Music").Add<MusicManager>();
    for (int i = 0; i < tracks; ++i) {
        Music track;
        track.name = "track" + std::to_string(i);
        track.clip = Beep();
        track.volume = 0.5f;
        manager.musics.push_back(track);
    }
    manager.randomness = randomness;
    return manager;
}

TEST(AudioManagersTest, SoundLevelScalesTheEntryVolume) {
    // With the entry volume of 0.5, level 10 gives 0.5 and level 0 gives silence. An absent key
    // gives 0.4 = 0.5 x 0.8, so it counts as level 8.
    for (const auto& [level, volume] : {std::pair{-1, 0.4f}, {0, 0.0f}, {10, 0.5f}}) {
        AudioFixture audio;
        audio.Store("audio", level);
        audio.Build([](engine::World& w) { AddSounds(w); });
        AudioManager& manager = *AudioManager::Instance;
        manager.PlayClip("click");
        EXPECT_FLOAT_EQ(manager.sounds[0].source->Volume(), volume) << level;
        EXPECT_TRUE(manager.sounds[0].source->IsPlaying());
        EXPECT_FALSE(manager.sounds[2].source->IsPlaying()) << "only the first of a name plays";
        // Equal bounds leave the random range a single value, which makes the result exact.
        manager.PlayClipWithRandomVolume("click", 0.6f, 0.6f);
        EXPECT_FLOAT_EQ(manager.sounds[0].source->Volume(), 0.6f) << "level and volume ignored";
    }
}

TEST(AudioManagersTest, EachEntryHasOneVoiceThatRestarts) {
    AudioFixture audio;
    audio.Build([](engine::World& w) { AddSounds(w); });
    AudioManager& manager = *AudioManager::Instance;
    EXPECT_EQ(manager.Object().GetAll<engine::AudioSource>().size(), 3u);
    manager.PlayClip("click");
    audio.world.Frame(0.2f);
    // The pitch passed here replaces the entry's own, as the check for 1.25 below shows.
    manager.PlayClip("change", 1.25f);
    manager.PlayClip("click");
    audio.world.Frame(0.35f);
    // Restarted at 0.2 s, the 0.5 s click still sounds at 0.55 s, together with "change".
    EXPECT_TRUE(manager.sounds[0].source->IsPlaying());
    EXPECT_TRUE(manager.sounds[1].source->IsPlaying());
    EXPECT_FLOAT_EQ(manager.sounds[1].source->Pitch(), 1.25f);
    // Three plays have added no voice: the count is still one per entry.
    EXPECT_EQ(manager.Object().GetAll<engine::AudioSource>().size(), 3u);
}

// The reverb works from the level stored now: one read at start-up brought the music back in the
// first run after the player had lowered it in Settings.
TEST(AudioManagersTest, ReverbUsesTwoFifthsOfTheCurrentLevel) {
    AudioFixture audio;
    // Stored before Build because the track is already playing when Build returns: 0.5 x 5 / 10 =
    // 0.25.
    audio.Store("music", 5);
    audio.Build([](engine::World& w) { AddMusic(w, 1, false); });
    MusicManager& music = *MusicManager::Instance;
    engine::AudioSource& voice = *music.musics[0].source;
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_FALSE(music.audioReverbFilter->IsEnabled());
    EXPECT_FLOAT_EQ(voice.Volume(), 0.25f);
    music.ChangeActivityOfReverb(true);
    EXPECT_TRUE(music.audioReverbFilter->IsEnabled());
    // Two fifths of the plain volume: 0.25 x 0.4 = 0.1.
    EXPECT_FLOAT_EQ(voice.Volume(), 0.1f);
    audio.Store("music", 10);
    music.UpdateMusicLevel();
    // 0.5 x 10 / 10 x 0.4 = 0.2. A level change must not drop the reverb's factor.
    EXPECT_FLOAT_EQ(voice.Volume(), 0.2f) << "the new level, still under the reverb";
    music.ChangeActivityOfReverb(false);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.5f) << "back to the level stored now";
    // A level stored without a call to UpdateMusicLevel counts at the next switch too.
    audio.Store("music", 2);
    music.ChangeActivityOfReverb(true);
    // 0.5 x 2 / 10 x 0.4 = 0.04; switching off then gives the plain 0.1.
    EXPECT_FLOAT_EQ(voice.Volume(), 0.04f);
    music.ChangeActivityOfReverb(false);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.1f);
    audio.Store("music", 0);
    // The reverb is already off, yet the call must still take up the stored level, bringing 0.1
    // down to 0.
    music.ChangeActivityOfReverb(false);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.0f) << "muted stays muted";
}

TEST(AudioManagersTest, RandomnessStartsExactlyOneTrack) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Seeded before Build, since the track is picked while the scene is built. Several seeds
        // keep one lucky pick from passing the test.
        engine::Random::Seed(seed);
        AudioFixture audio;
        audio.Build([](engine::World& w) { AddMusic(w, 3, true); });
        int playing = 0;
        for (const Music& track : MusicManager::Instance->musics)
            playing += track.source->IsPlaying() ? 1 : 0;
        EXPECT_EQ(playing, 1) << seed;
    }
}

TEST(AudioManagersTest, LaterCopyRemovesItselfAndTheFirstPlaysOn) {
    AudioFixture audio;
    audio.Build([](engine::World& w) { AddSounds(w).dontDestroy = true; });
    // Held across the second load to show that the first manager survives it, as dontDestroy asks,
    // and that Instance still refers to it.
    engine::Ref<AudioManager> first = AudioManager::Instance;
    audio.Build([](engine::World& w) { AddSounds(w).dontDestroy = true; });
    // Gives the later copy a frame to go before the checks.
    audio.world.Frame(0.01f);
    EXPECT_TRUE(first);
    EXPECT_EQ(AudioManager::Instance, first);
    first->PlayClip("change");
    EXPECT_TRUE(first->sounds[1].source->IsPlaying());
}

}  // namespace
