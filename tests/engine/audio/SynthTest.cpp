/*
 * Checks generated sound by measuring its samples directly, with no world or audio output
 * involved. Tones, noise, filters and sequences are rendered to a Signal, and small helpers then
 * read frequency, level or the strength of one pitch over a window in seconds. Most expected
 * values follow from wave shapes, envelope times or step lengths, so a change to a definition in a
 * test usually moves its windows and limits too. Tolerances cover rounding and the coarse
 * resolution of short windows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestKit.h"
#include "engine/platform/LogCapture.h"

using namespace engine;

namespace {

constexpr int rate = 44100;

// Upward zero crossings per second between two times: the frequency of a plain tone.
float CrossingRate(const Signal& s, float from, float to) {
    const auto& x = s.Samples();
    const size_t a = static_cast<size_t>(from * rate);
    const size_t b = std::min(x.size(), static_cast<size_t>(to * rate));
    int crossings = 0;
    // Starts one past the window's first sample because each step looks back at the one before.
    for (size_t i = a + 1; i < b; ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            ++crossings;
    }
    // Divides by the time asked for, even if the signal ended sooner, so keep windows inside the
    // signal. One crossing more or less in a 0.1 s window shifts the result by 10 Hz.
    return crossings / (to - from);
}

float Rms(const Signal& s, float from, float to) {
    const auto& x = s.Samples();
    const size_t a = static_cast<size_t>(from * rate);
    const size_t b = std::min(x.size(), static_cast<size_t>(to * rate));
    double sum = 0.0;
    for (size_t i = a; i < b; ++i)
        sum += x[i] * x[i];
    // An empty or reversed window gives 0; the unsigned b - a is only used when b is larger.
    return b > a ? static_cast<float>(std::sqrt(sum / (b - a))) : 0.0f;
}

float Strength(const Signal& s, float hz, float from, float to) {
    return audiotest::Strength(s.Samples(), 1, hz, from, to);
}

// A tone at full volume with a flat envelope: no fade at either end, so level depends on the wave
// alone and length on the duration alone. Tests change single fields from here.
ToneDef Plain(Wave wave, float hz, float seconds) {
    ToneDef def;
    def.wave = wave;
    def.frequency = hz;
    def.duration = seconds;
    def.envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
    def.volume = 1.0f;
    return def;
}

}  // namespace

TEST(Synth, EveryWaveSoundsAtItsFrequencyWithItsOwnShape) {
    struct Case {
        Wave wave;
        float rms;  // of a full-scale wave
    };
    const Case cases[] = {
        {Wave::Sine, 1.0f / std::sqrt(2.0f)},
        {Wave::Square, 1.0f},
        {Wave::Saw, 1.0f / std::sqrt(3.0f)},
        {Wave::Triangle, 1.0f / std::sqrt(3.0f)},
    };
    Synth synth(rate);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        const Signal s = synth.Tone(Plain(c.wave, 220.0f, 1.0f));
        EXPECT_EQ(s.SampleCount(), static_cast<size_t>(rate));
        EXPECT_NEAR(CrossingRate(s, 0.0f, 1.0f), 220.0f, 2.0f);
        EXPECT_NEAR(Rms(s, 0.0f, 1.0f), c.rms, 0.02f);
        // Allows a wave to overshoot full scale by a tenth.
        EXPECT_LE(s.Peak(), 1.1f);
    }
}

TEST(Synth, SweepGlidesBetweenItsFrequencies) {
    Synth synth(rate);
    ToneDef def = Plain(Wave::Sine, 200.0f, 1.0f);
    def.endFrequency = 800.0f;
    const Signal s = synth.Tone(def);
    // The window is centred on 0.05 s of a 1 s sweep, so the expected pitch is 200 * 4^0.05, about
    // 214 Hz. The last window mirrors this from the top, at about 746 Hz.
    EXPECT_NEAR(CrossingRate(s, 0.0f, 0.1f), 200.0f * std::pow(4.0f, 0.05f), 15.0f);
    // Exponential: half way is the geometric middle, 400 Hz.
    EXPECT_NEAR(CrossingRate(s, 0.45f, 0.55f), 400.0f, 15.0f);
    EXPECT_NEAR(CrossingRate(s, 0.9f, 1.0f), 800.0f * std::pow(0.25f, 0.05f), 20.0f);

    // A note keeps the sweep's ratio.
    const Signal up = synth.Note(def, 400.0f);
    // Starting at 400 Hz with the same ratio of 4, the sweep ends at 1600 Hz and passes 800 Hz
    // half way.
    EXPECT_NEAR(CrossingRate(up, 0.45f, 0.55f), 800.0f, 20.0f);
}

TEST(Synth, EnvelopeShapesTheLevelOverTheNote) {
    Synth synth(rate);
    // A square wave's RMS equals its amplitude, so each window below reads the envelope directly.
    ToneDef def = Plain(Wave::Square, 1000.0f, 0.5f);
    def.envelope = {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    const Signal s = synth.Tone(def);
    // Attack and decay fall within the 0.5 s duration, while the release is added after it: 0.5 +
    // 0.2 = 0.7 s.
    EXPECT_NEAR(s.Length(), 0.7f, 1e-3f);
    EXPECT_NEAR(Rms(s, 0.0f, 0.01f), 0.05f, 0.03f);    // rising from silence
    EXPECT_NEAR(Rms(s, 0.095f, 0.105f), 1.0f, 0.05f);  // peak at the end of the attack
    EXPECT_NEAR(Rms(s, 0.3f, 0.5f), 0.5f, 0.03f);      // sustain
    EXPECT_NEAR(Rms(s, 0.59f, 0.61f), 0.25f, 0.03f);   // half way down the release
    EXPECT_LT(std::abs(s.Samples().back()), 0.01f);
}

TEST(Synth, NoiseIsRepeatableBySeedAndPitchedByItsFrequency) {
    Synth synth(rate);
    const Signal a = synth.Noise(0.2f, 0.5f, 7);
    EXPECT_EQ(a.Samples(), synth.Noise(0.2f, 0.5f, 7).Samples());
    EXPECT_NE(a.Samples(), synth.Noise(0.2f, 0.5f, 8).Samples());
    // Values spread evenly between -0.5 and 0.5 have an RMS of 0.5 / sqrt(3), about 0.289.
    EXPECT_NEAR(Rms(a, 0.05f, 0.2f), 0.5f / std::sqrt(3.0f), 0.02f);

    // Held noise at 100 Hz changes value only 100 times a second.
    const Signal held = synth.Tone(Plain(Wave::Noise, 100.0f, 1.0f));
    int changes = 0;
    for (size_t i = 1; i < held.SampleCount(); ++i)
        changes += held.Samples()[i] != held.Samples()[i - 1];
    EXPECT_NEAR(changes, 100, 2);
}

TEST(Signal, FiltersKeepTheirBandAndCutTheOther) {
    Synth synth(rate);
    const Signal low = synth.Tone(Plain(Wave::Sine, 100.0f, 0.5f));
    const Signal high = synth.Tone(Plain(Wave::Sine, 8000.0f, 0.5f));
    const float lowRms = Rms(low, 0.1f, 0.5f);
    const float highRms = Rms(high, 0.1f, 0.5f);

    // The filters change the signal they are called on, so each check works on a copy. Measuring
    // from 0.1 s skips the time a filter needs to settle.
    EXPECT_GT(Rms(Signal(low).LowPass(1000.0f), 0.1f, 0.5f), 0.95f * lowRms);
    EXPECT_LT(Rms(Signal(high).LowPass(1000.0f), 0.1f, 0.5f), 0.15f * highRms);
    EXPECT_GT(Rms(Signal(high).HighPass(1000.0f), 0.1f, 0.5f), 0.9f * highRms);
    EXPECT_LT(Rms(Signal(low).HighPass(1000.0f), 0.1f, 0.5f), 0.15f * lowRms);

    // A high pass takes a constant offset away.
    Signal offset(rate, std::vector<float>(rate, 0.5f));
    offset.HighPass(50.0f);
    EXPECT_LT(std::abs(offset.Samples().back()), 1e-3f);
}

TEST(Signal, MixThenEchoAndRepeatPlaceSoundInTime) {
    const Signal click(rate, {1.0f});
    Signal s = Signal::Silence(0.1f, rate);
    // The silence is 4410 samples long. The first click lands at 2205 with gain 0.5, the second is
    // appended at 4410, and two echoes 4410 samples apart add 8820 more.
    s.Mix(click, 0.05f, 0.5f).Then(click).Echo(0.1f, 0.5f, 2);
    ASSERT_EQ(s.SampleCount(), 4411u + 8820u);
    EXPECT_FLOAT_EQ(s.Samples()[2205], 0.5f);
    EXPECT_FLOAT_EQ(s.Samples()[4410], 1.0f);
    EXPECT_FLOAT_EQ(s.Samples()[2205 + 4410], 0.25f);
    // The second echo of the full click has been halved twice: 1.0 * 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(s.Samples()[4410 + 8820], 0.25f);

    Signal twice = Signal(rate, {0.1f, 0.2f}).Repeat(2);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(twice.Samples(), (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f}));
    {
        // Another rate cannot be mixed or joined in: the signal stays as it was.
        LogCapture log;
        // A copy, since a reference would compare the signal with itself.
        const std::vector<float> before = s.Samples();
        s.Mix(Signal(22050, {1.0f})).Then(Signal(22050, {1.0f}));
        EXPECT_EQ(s.Samples(), before);
        EXPECT_EQ(log.ErrorCount(), 2u);
    }

    // Normalize brings the peak of 2.0 down to 0.5, giving 0.5 and -0.125. Gain then makes them
    // 2.0 and -0.5.
    const AudioClip clip = Signal(rate, {2.0f, -0.5f}).Normalize(0.5f).Gain(4.0f).ToClip("c");
    EXPECT_EQ(clip.Name(), "c");
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1.0f, -0.5f}));  // 2.0 clipped to full scale
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f / rate);
}

TEST(Synth, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // Covers sharps, flats, lower case and a negative octave. A wrong letter, a missing or
    // unreadable octave, an empty name and an octave out of range must all give 0.
    const Case cases[] = {{"A4", 440.0f}, {"C4", 261.626f}, {"C#5", 554.365f}, {"Bb2", 116.541f},
                          {"a3", 220.0f}, {"C-1", 8.176f},  {"H4", 0.0f},      {"C", 0.0f},
                          {"C#x", 0.0f},  {"", 0.0f},       {"E99", 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Synth::NoteFrequency(c.name), c.hz, 0.01f) << c.name;
    }
}

TEST(Sequencer, PlacesNotesOnItsStepsHoldsTiesAndWrapsTails) {
    // 120 bpm, 2 steps per beat: 0.25 s per step.
    Sequencer seq(120.0f, 2, rate);
    // The duration is left at 0 because the steps decide how long a note is held.
    ToneDef lead = Plain(Wave::Sine, 440.0f, 0.0f);
    lead.envelope.release = 0.1f;
    ASSERT_TRUE(seq.AddTrack(lead, "A4 - . E5"));
    ToneDef kick = Plain(Wave::Sine, 80.0f, 0.0f);
    ASSERT_TRUE(seq.AddTrack(kick, "x .", 0.5f));
    // One bad note rejects the whole track, so the step count below still comes from the two
    // accepted tracks.
    EXPECT_FALSE(seq.AddTrack(lead, "A4 Q9"));
    EXPECT_FLOAT_EQ(seq.StepSeconds(), 0.25f);
    EXPECT_EQ(seq.StepCount(), 4);

    // Four steps of 0.25 s make a 1 s pass, so two passes last 2 s and the loop below checks the
    // same windows in each.
    const Signal loop = seq.Render(2);
    EXPECT_NEAR(loop.Length(), 2.0f, 1e-4f);
    EXPECT_EQ(loop.Samples().size(), seq.SampleCount(2));
    for (float pass : {0.0f, 1.0f}) {
        SCOPED_TRACE(pass);
        // A4 held over two steps, then a rest, then E5.
        EXPECT_GT(Strength(loop, 440.0f, pass + 0.05f, pass + 0.45f), 0.9f);
        EXPECT_GT(Rms(loop, pass + 0.5f, pass + 0.55f), 0.1f);  // A4's release after its gate
        // A4 is held until 0.5 s and released by 0.6 s, so from 0.62 s to E5's start at 0.75 s
        // neither note may sound.
        EXPECT_LT(Strength(loop, 440.0f, pass + 0.62f, pass + 0.75f), 0.01f);
        EXPECT_LT(Strength(loop, 659.26f, pass + 0.62f, pass + 0.75f), 0.01f);
        EXPECT_GT(Strength(loop, 659.26f, pass + 0.8f, pass + 1.0f), 0.9f);
        // The two-step kick pattern repeats: on steps 0 and 2, not on 1 and 3.
        EXPECT_GT(Strength(loop, 80.0f, pass + 0.6f, pass + 0.75f), 0.4f);
        EXPECT_LT(Strength(loop, 80.0f, pass + 0.3f, pass + 0.45f), 0.02f);
    }
    // E5's release at the end of the loop wraps to its start, so the loop has no seam.
    EXPECT_GT(Strength(loop, 659.26f, 0.0f, 0.05f), 0.5f);
}
