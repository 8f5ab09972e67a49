/*
 * Renders a 0.2 s sine through a source and a reverb on the same object, then judges the reverb by
 * how much sound is left after the clip has ended.
 */
#include <gtest/gtest.h>

#include "AudioTestKit.h"

using namespace engine;
using audiotest::LoopbackWorld;
using audiotest::SineClip;

TEST(AudioReverbFilter, EnabledReverbLeavesATailAfterTheClipAndDisablingRemovesIt) {
    LoopbackWorld w;
    SceneObject& object = w.world.CreateObject("music");
    AudioSourceDef def;
    def.clip = SineClip(440.0f, 0.2f);
    def.playOnAwake = false;
    AudioSource& source = object.Add<AudioSource>(def);
    AudioReverbFilter& reverb = object.Add<AudioReverbFilter>(false);

    source.Play();
    w.Run(1.0f);
    const float dryTail = w.Rms(0.3f, 1.0f);

    reverb.SetEnabled(true);
    EXPECT_TRUE(reverb.IsEnabled());
    // Clearing restarts recording time at zero, so the windows below count from this Play and 0.3
    // s again lies past the clip's end.
    w.audio.ClearRecording();
    source.Play();
    w.Run(1.0f);
    const float wetTail = w.Rms(0.3f, 1.0f);
    const float wetClip = w.Rms(0.05f, 0.2f);

    EXPECT_LT(dryTail, 1e-6f);
    EXPECT_GT(wetTail, 1e-3f);
    EXPECT_GT(wetClip, wetTail);

    // Off: what already rang in the reverb fades, but new sound no longer feeds it.
    reverb.SetEnabled(false);
    // Ten seconds let the old tail die away first; otherwise it would be counted in the last
    // measurement.
    w.Run(10.0f);
    w.audio.ClearRecording();
    source.Play();
    w.Run(1.0f);
    EXPECT_LT(w.Rms(0.3f, 1.0f), 1e-5f);
}

TEST(AudioReverbFilter, SourcesAddedAfterTheFilterFeedItToo) {
    LoopbackWorld w;
    SceneObject& object = w.world.CreateObject("music");
    object.Add<AudioReverbFilter>();
    AudioSourceDef def;
    def.clip = SineClip(440.0f, 0.2f);
    object.Add<AudioSource>(def);
    w.Run(1.0f);
    EXPECT_GT(w.Rms(0.3f, 1.0f), 1e-3f);
}
