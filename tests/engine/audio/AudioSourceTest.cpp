/*
 * Drives sources and deferred clips through whole frames and checks the sound that reaches the
 * recorded mix. A test typically builds its own world, starts a source, steps time with Run and
 * then measures windows of the recording by level, by tone or by the last audible moment. Those
 * windows are positions in the recording, so they depend on how much was run before Play and on
 * when the recording was last cleared. Clips made on demand are followed with a shared counter
 * that their factory increments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "AudioTestKit.h"

using namespace engine;
using audiotest::LoopbackWorld;
using audiotest::SineClip;

TEST(AudioSource, TwoSourcesSoundTogetherAndTheMixHoldsBoth) {
    LoopbackWorld w;
    AudioSource& low = w.AddSource(SineClip(440.0f, 2.0f, "low"));
    AudioSource& high = w.AddSource(SineClip(1000.0f, 2.0f, "high"));

    low.Play();
    w.Run(0.5f);
    high.Play();
    w.Run(0.5f);
    EXPECT_TRUE(low.IsPlaying());
    EXPECT_TRUE(high.IsPlaying());

    // The first window holds only the low tone, which starts at 0 s, and the second holds both,
    // since the high one starts at 0.5 s. Each begins 0.1 s after a start to stay clear of the
    // change.
    const float aloneRms = w.Rms(0.1f, 0.5f);
    const float bothRms = w.Rms(0.6f, 1.0f);
    EXPECT_GT(aloneRms, 0.05f);
    // Two uncorrelated sines of equal level: the mix is about sqrt(2) louder.
    EXPECT_NEAR(bothRms / aloneRms, std::sqrt(2.0f), 0.1f);
    EXPECT_LT(w.Tone(1000.0f, 0.1f, 0.5f), 0.01f);
    EXPECT_GT(w.Tone(440.0f, 0.6f, 1.0f), 0.1f);
    EXPECT_GT(w.Tone(1000.0f, 0.6f, 1.0f), 0.1f);
}

TEST(AudioSource, PlayingAgainRestartsAndStopSilencesAtOnce) {
    LoopbackWorld w;
    AudioSource& source = w.AddSource(SineClip(500.0f, 0.4f));

    source.Play();
    w.Run(0.3f);
    source.Play();
    w.Run(0.3f);
    // Restarted at 0.3 s, so it still sounds past the clip's first end at 0.4 s.
    EXPECT_TRUE(source.IsPlaying());
    w.Run(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    // The second Play came at 0.3 s and the clip lasts 0.4 s, so the sound ends at 0.7 s.
    EXPECT_NEAR(w.LastAudible(), 0.7f, 0.02f);

    w.audio.ClearRecording();
    source.Play();
    w.Run(0.1f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    w.Run(0.2f);
    EXPECT_NEAR(w.LastAudible(), 0.1f, 0.02f);
}

TEST(AudioSource, VolumePitchAndMasterVolumeShapeTheRecording) {
    struct Case {
        const char* name;
        float volume;
        float pitch;
        float master;
        float expectedRms;  // relative to volume 1, pitch 1
        // Negative means nothing may be heard at all, matching what LastAudible returns for
        // silence. Otherwise it is clip length over pitch: 0.6 s at pitch 2 gives 0.3 s.
        float audibleSeconds;
    };
    const Case cases[] = {
        {"full", 1.0f, 1.0f, 1.0f, 1.0f, 0.6f},
        {"half volume", 0.5f, 1.0f, 1.0f, 0.5f, 0.6f},
        {"muted", 0.0f, 1.0f, 1.0f, 0.0f, -1.0f},
        {"master off", 1.0f, 1.0f, 0.0f, 0.0f, -1.0f},
        {"double pitch", 1.0f, 2.0f, 1.0f, 1.0f, 0.3f},
    };
    float reference = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackWorld w;
        w.audio.SetMasterVolume(c.master);
        AudioSource& source = w.AddSource(SineClip(300.0f, 0.6f));
        source.SetVolume(c.volume);
        source.SetPitch(c.pitch);
        source.Play();
        w.Run(1.0f);
        // The window must end before the shortest audible case does, which is the double pitch one
        // at 0.3 s.
        const float rms = w.Rms(0.05f, 0.25f);
        // The first row sets the reference, so it has to stay the full-level one. A silent row in
        // its place would leave zero as the divisor.
        if (reference == 0.0f)
            reference = rms;
        EXPECT_NEAR(rms / reference, c.expectedRms, 0.02f);
        if (c.audibleSeconds < 0.0f) {
            EXPECT_EQ(w.LastAudible(1e-6f), -1.0f);
        } else {
            EXPECT_NEAR(w.LastAudible(), c.audibleSeconds, 0.02f);
        }
    }
}

TEST(AudioSource, SettersActOnAPlayingVoice) {
    LoopbackWorld w;
    AudioSource& source = w.AddSource(SineClip(300.0f, 0.5f));
    source.SetLoop(true);
    source.Play();
    w.Run(0.5f);
    source.SetVolume(0.25f);
    source.SetPitch(2.0f);
    w.Run(0.5f);
    // Both windows come from one recording: the settings changed at 0.5 s, so one lies wholly
    // before the change and the other wholly after it.
    const float before = w.Rms(0.1f, 0.5f);
    const float after = w.Rms(0.6f, 1.0f);
    EXPECT_NEAR(after / before, 0.25f, 0.02f);
    // An octave up at a quarter of the level.
    EXPECT_NEAR(w.Tone(600.0f, 0.6f, 1.0f) / w.Tone(300.0f, 0.1f, 0.5f), 0.25f, 0.03f);
    EXPECT_LT(w.Tone(300.0f, 0.6f, 1.0f), 0.01f);
    // The clip is 0.5 s long but loops: still going.
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSource, PlaysOnActivationAndStopsWhenItsObjectIsDeactivated) {
    LoopbackWorld w;
    AudioSourceDef def;
    def.clip = SineClip(400.0f, 0.2f);
    // Looping keeps the 0.2 s clip alive through the 0.2 s run, so only deactivation can be what
    // stops it.
    def.loop = true;
    SceneObject& object = w.world.CreateObject("music");
    AudioSource& source = object.Add<AudioSource>(def);
    w.Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    w.audio.ClearRecording();
    w.Run(0.2f);
    EXPECT_EQ(w.LastAudible(1e-6f), -1.0f);

    object.SetActive(true);
    w.Run(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    // Frames run while the object was inactive were recorded as silence, so the restarted sound
    // begins at 0.2 s of the cleared recording.
    EXPECT_GT(w.Rms(0.2f, 0.4f), 0.1f);
}

TEST(AudioSource, ChangingTheClipStopsTheVoiceAndPlaysTheNewOne) {
    LoopbackWorld w;
    AudioSource& source = w.AddSource(SineClip(400.0f, 1.0f));
    source.Play();
    w.Run(0.2f);
    source.SetClip(SineClip(800.0f, 1.0f));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    w.Run(0.3f);
    // The old clip sounded only up to 0.2 s. From 0.25 s on, any 400 Hz left would mean its voice
    // survived the change.
    EXPECT_GT(w.Tone(800.0f, 0.25f, 0.5f), 0.1f);
    EXPECT_LT(w.Tone(400.0f, 0.25f, 0.5f), 0.01f);
}

TEST(AudioSource, ADeferredClipIsMadeWhenFirstPlayedNotWhenASourceTakesIt) {
    LoopbackWorld w;
    // The factory captures this pointer by value, so the count stays valid for as long as the clip
    // can still call it.
    auto makes = std::make_shared<int>(0);
    const AudioClip clip = AudioClip::Deferred("tone", [makes] {
        ++*makes;
        return SineClip(600.0f, 1.0f);
    });
    AudioSource& source = w.AddSource(clip);
    w.Run(0.1f);
    EXPECT_EQ(*makes, 0);
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(clip.Name(), "tone");

    source.Play();
    w.Run(0.3f);
    EXPECT_EQ(*makes, 1);
    EXPECT_TRUE(source.IsPlaying());
    // Play came after 0.1 s of silence, which is why the window opens at 0.15 s.
    EXPECT_GT(w.Tone(600.0f, 0.15f, 0.35f), 0.1f);
    EXPECT_FLOAT_EQ(clip.Length(), 1.0f);

    // Played again from the start: the same samples, made once.
    source.Play();
    w.Run(0.1f);
    EXPECT_EQ(*makes, 1);
}

TEST(AudioSource, AClipOfKnownSizePlaysUnheardWithoutBeingMade) {
    auto makes = std::make_shared<int>(0);
    const AudioClip clip =
        AudioClip::Deferred("loop", audiotest::rate, audiotest::rate / 2, [makes] {
            ++*makes;
            return SineClip(500.0f, 0.5f);
        });
    World silent;
    AudioSystemDef output;
    output.output = AudioOutput::Silent;
    silent.AddSystem<AudioSystem>(output);
    AudioSourceDef def;
    def.clip = clip;
    def.playOnAwake = false;
    AudioSource& once = silent.CreateObject("once").Add<AudioSource>(def);
    def.loop = true;
    AudioSource& looped = silent.CreateObject("looped").Add<AudioSource>(def);
    once.Play();
    looped.Play();
    // 24 frames at 60 per second are 0.4 s, short of the clip's 0.5 s. The 12 frames that follow
    // reach 0.6 s, past its end.
    for (int frame = 0; frame < 24; ++frame)
        silent.Frame(audiotest::frameSeconds);
    EXPECT_TRUE(once.IsPlaying());
    for (int frame = 0; frame < 12; ++frame)
        silent.Frame(audiotest::frameSeconds);
    // Its length alone ends the one and wraps the other.
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(*makes, 0);
    EXPECT_FALSE(clip.IsMade());

    // Heard, it is made when first played.
    LoopbackWorld w;
    // The same clip, still not made after the silent world, now goes to an output that needs its
    // samples.
    w.AddSource(clip).Play();
    w.Run(0.3f);
    EXPECT_EQ(*makes, 1);
    EXPECT_GT(w.Tone(500.0f, 0.1f, 0.3f), 0.1f);
    EXPECT_EQ(clip.SampleCount(), static_cast<size_t>(audiotest::rate / 2));
}

TEST(AudioClip, WarmUpMakesWaitingClipsOnceAndSkipsDroppedOnes) {
    // The waiting clips are shared by the whole process, so any left by earlier tests are made
    // first. Otherwise they would be counted in `made` below.
    while (AudioClip::MakeNextPending()) {
    }
    auto makes = std::make_shared<int>(0);
    auto deferred = [makes](const char* name) {
        return AudioClip::Deferred(name, [makes] {
            ++*makes;
            return SineClip(300.0f, 0.1f);
        });
    };
    const AudioClip kept = deferred("kept");
    std::optional<AudioClip> dropped = deferred("dropped");
    // Destroying the last handle before the warm-up is what should take this clip out of the work;
    // its factory must not run.
    dropped.reset();
    int made = 0;
    while (AudioClip::MakeNextPending())
        ++made;
    EXPECT_EQ(made, 1);
    EXPECT_EQ(*makes, 1);
    EXPECT_TRUE(kept.IsMade());
    EXPECT_EQ(kept.SampleRate(), audiotest::rate);
    EXPECT_EQ(kept.SampleCount(), static_cast<size_t>(audiotest::rate / 10));
}
