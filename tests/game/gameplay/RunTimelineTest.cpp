/*
 * Follows the opening seconds of a run and checks what appears, sounds and disappears at which
 * moment. One test varies the stored play flag that decides on the tutorial. The other steps frame
 * by frame to six seconds, recording tones and label texts as they change, and compares the two
 * records with the expected sequence after the loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/RunFixture.h"

namespace {

using testing_support::RunFixture;

TEST(RunTimelineTest, TutorialShowsOnlyAfterThePlayActionAndClearsItsFlag) {
    struct Case {
        int stored;
        bool shown;
    };
    // RunFixture writes nothing for -1, so the last case is a key that was never set.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}}) {
        RunFixture run(c.stored);
        EXPECT_EQ(run.Game().tutorial->ActiveSelf(), c.shown) << "stored " << c.stored;
        // An unset key reads as the fallback 0 too, so it is the case stored as 1 that shows the
        // flag being cleared.
        EXPECT_EQ(run.Stored(tiltstreak::keys::playbutton, 0), 0) << "stored " << c.stored;
    }
}

TEST(RunTimelineTest, CountdownReverbAndBordersFollowTheTimeline) {
    RunFixture run;
    EXPECT_EQ(run.Game().scoreText->GetText(), "0");

    engine::AudioSource& tone = run.Voice("countdown");
    engine::SceneObject& countdown = *run.Game().countdown;
    auto* label = countdown.Get<engine::RichText>();
    struct Tone {
        float time;
        float pitch;
    };
    std::vector<Tone> tones;
    std::vector<std::string> shown;
    bool wasPlaying = false;
    float lastPitch = tone.Pitch();
    bool reverbThroughCountdown = true;
    while (engine::Time::time() < 6.0f) {
        run.world.Frames(1);
        const float t = engine::Time::time();
        // A tick counts when the sound starts or its pitch changes. The second condition catches a
        // tick that begins while the one before still sounds, when IsPlaying never drops to false.
        // A frame where both happen adds one entry.
        if ((tone.IsPlaying() && !wasPlaying) || tone.Pitch() != lastPitch)
            tones.push_back({t, tone.Pitch()});
        wasPlaying = tone.IsPlaying();
        lastPitch = tone.Pitch();
        if (countdown.ActiveSelf() && !label->GetText().empty() &&
            (shown.empty() || shown.back() != label->GetText()))
            shown.push_back(label->GetText());
        // The time windows here leave small gaps around 4 s and 4.6 s, because a frame may fall on
        // either side of the switch.
        if (t < 3.99f && !run.ReverbOn())
            reverbThroughCountdown = false;
        if (t > 4.02f && t < 4.5f) {
            EXPECT_FALSE(run.ReverbOn()) << "at " << t;
        }
        if (t > 4.5f && t < 4.58f) {
            EXPECT_TRUE(run.Game().borders->ActiveSelf()) << "at " << t;
        }
        if (t > 4.62f) {
            EXPECT_FALSE(run.Game().borders->ActiveSelf()) << "at " << t;
        }
    }
    EXPECT_TRUE(reverbThroughCountdown);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(countdown.ActiveSelf());
    // The loop below indexes three entries, so a wrong count has to stop the test here. The final
    // "0" brings a fourth text but no fourth tone.
    ASSERT_EQ(tones.size(), 3u);
    const float pitches[] = {1.0f, 1.2f, 1.4f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(tones[i].time, 1.0f + static_cast<float>(i), 0.05f) << i;
        EXPECT_FLOAT_EQ(tones[i].pitch, pitches[i]) << i;
    }
    // The label keeps the last tick's colour.
    EXPECT_EQ(label->GetColor(), run.Manager().GetColor("cr02"));
}

}  // namespace
