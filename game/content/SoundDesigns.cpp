/*
 * Builds the sound effects and the music loop from synthesised tones and noise. Each accessor
 * keeps its clip in a function-local static, made on the first call. The effects hand
 * AudioClip::Deferred a lambda that layers Signals, with Mix to overlay and Then to append, and
 * ends in Finish. RunLoop instead renders a Sequencer score and states its sample rate and length
 * up front. ByName finds the effects by string through a table of the accessors, so a lookup
 * returns the same design as a direct call.
 */
#include "game/content/SoundDesigns.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

namespace tiltstreak {

using engine::Envelope;
using engine::Signal;
using engine::Synth;
using engine::ToneDef;
using engine::Wave;

namespace {

// The deferred lambdas capture nothing and reach this object when they render, which can be long
// after the accessor returned. It therefore has to stay at namespace scope; a local synth in an
// accessor would be gone by then.
const Synth synth;

// Fade-outs keep every effect free of a click at its end.
engine::AudioClip Finish(Signal signal, const char* name) {
    // The signal comes in by value, so a caller that has finished mixing moves its samples in.
    return signal.Fade(0.002f, 0.01f).ToClip(name);
}

}  // namespace

// The static is initialised once, even when several threads make the first call, and the returned
// reference stays good until the program shuts down. The same holds for the other accessors.
const engine::AudioClip& SoundDesigns::Click() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("click", [] {
        // Designated initialisers have to follow the order in which ToneDef declares its fields;
        // the ones left out keep their defaults. The envelope's 0.001 s attack and 0.02 s decay
        // down to zero add up to 0.021 s, so the tone has died away within its 0.025 s.
        Signal body = synth.Tone({.wave = Wave::Triangle,
                                  .frequency = 1800.0f,
                                  .endFrequency = 700.0f,
                                  .duration = 0.025f,
                                  .envelope = {0.001f, 0.02f, 0.0f, 0.01f},
                                  .volume = 0.7f});
        // Mixed in without an offset, the noise sounds together with the tone's start. Only the
        // noise passes the filter, so the tone below 3000 Hz keeps its full body.
        body.Mix(synth.Noise(0.01f, 0.25f, 7).HighPass(3000.0f));
        return Finish(std::move(body), "click");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Change() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("change", [] {
        // No frequency is set here because Note supplies one for each blip, letting a single
        // definition serve both pitches.
        const ToneDef blip{.wave = Wave::Square,
                           .duration = 0.045f,
                           .envelope = {0.002f, 0.03f, 0.3f, 0.02f},
                           .volume = 0.35f,
                           .duty = 0.25f};
        Signal s = synth.Note(blip, Synth::NoteFrequency("E5"));
        // Then puts the second blip after the first, where Mix without an offset would sound both
        // at once. From E5 to B5 is a fifth, about 1.5 times the frequency.
        s.Then(synth.Note(blip, Synth::NoteFrequency("B5")));
        return Finish(std::move(s), "change");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Increase() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("increase", [] {
        // The slide spans exactly one octave, 520 to 1040 Hz. With no decay and a sustain of 1.0
        // the loudness holds level through it, so the pitch alone carries the movement.
        return Finish(synth.Tone({.wave = Wave::Sine,
                                  .frequency = 520.0f,
                                  .endFrequency = 1040.0f,
                                  .duration = 0.09f,
                                  .envelope = {0.004f, 0.0f, 1.0f, 0.04f},
                                  .volume = 0.55f}),
                      "increase");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Decrease() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("decrease", [] {
        // The same numbers as in Increase with the two frequencies swapped. A change to the
        // duration, envelope or volume has to be made in both for them to remain mirror images.
        return Finish(synth.Tone({.wave = Wave::Sine,
                                  .frequency = 1040.0f,
                                  .endFrequency = 520.0f,
                                  .duration = 0.09f,
                                  .envelope = {0.004f, 0.0f, 1.0f, 0.04f},
                                  .volume = 0.55f}),
                      "decrease");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Limit() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("limit", [] {
        const ToneDef knock{.wave = Wave::Triangle,
                            .frequency = 180.0f,
                            .endFrequency = 120.0f,
                            .duration = 0.05f,
                            .envelope = {0.001f, 0.04f, 0.0f, 0.02f},
                            .volume = 0.8f};
        Signal s = synth.Tone(knock);
        // The second knock starts at 0.09 s, while the first has a duration of 0.05 s, so the two
        // are heard apart. Moving the offset below the duration would blur them into one.
        s.Mix(synth.Tone(knock), 0.09f);
        return Finish(std::move(s).LowPass(2500.0f), "limit");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Refuse() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("refuse", [] {
        // A buzzy square under the knock of "limit", so it reads as "no" and not as "nothing
        // more to go".
        const ToneDef buzz{.wave = Wave::Square,
                           .duration = 0.07f,
                           .envelope = {0.002f, 0.02f, 0.6f, 0.03f},
                           .volume = 0.32f,
                           .duty = 0.35f};
        Signal s = synth.Note(buzz, Synth::NoteFrequency("D3"));
        // A2 is 110 Hz, a fourth below D3 at about 147 Hz. Starting at 0.11 s, it leaves 0.04 s
        // after the first buzz's 0.07 s duration.
        s.Mix(synth.Note(buzz, Synth::NoteFrequency("A2")), 0.11f);
        return Finish(std::move(s).LowPass(1800.0f), "refuse");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Gypro() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("gypro", [] {
        const ToneDef bell{.wave = Wave::Sine,
                           .duration = 0.09f,
                           .envelope = {0.003f, 0.08f, 0.4f, 0.25f},
                           .volume = 0.4f,
                           .vibratoRate = 6.0f,
                           .vibratoDepth = 0.1f};
        // An empty signal to mix into: the notes that follow give it its length, so the total need
        // not be worked out beforehand.
        Signal s = synth.Silence(0.0f);
        const char* notes[] = {"C5", "E5", "G5", "C6", "E6"};
        float at = 0.0f;
        // The notes start at 0, 0.07, 0.14, 0.21 and 0.28 s. Each has a duration of 0.09 s, longer
        // than the 0.07 s step, so neighbours overlap and ring into each other.
        for (const char* note : notes) {
            s.Mix(synth.Note(bell, Synth::NoteFrequency(note)), at);
            // Doubling the frequency adds the octave above, at a quarter of the level, which
            // brightens the note without being heard as a second melody.
            s.Mix(synth.Note(bell, 2.0f * Synth::NoteFrequency(note)), at, 0.25f);
            at += 0.07f;
        }
        // The echo is applied to the finished mix, so it repeats the arpeggio as a whole and not
        // note by note.
        return Finish(std::move(s).Echo(0.12f, 0.3f, 2), "gypro");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::ChoirDecrease() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("choir_decrease", [] {
        const ToneDef voice{.wave = Wave::Saw,
                            .duration = 0.55f,
                            .envelope = {0.12f, 0.2f, 0.6f, 0.3f},
                            .volume = 0.18f,
                            .vibratoRate = 5.0f,
                            .vibratoDepth = 0.15f};
        Signal s = synth.Silence(0.0f);
        for (const char* note : {"A4", "C5", "E5"}) {
            ToneDef falling = voice;
            falling.frequency = Synth::NoteFrequency(note);
            // Each voice falls to three quarters of its own start, A4 from 440 to 330 Hz for
            // instance. Using one ratio for all three keeps the intervals, so the chord sinks
            // without changing its character; subtracting a fixed number of hertz would bend it
            // out of tune.
            falling.endFrequency = falling.frequency * 0.75f;
            s.Mix(synth.Tone(falling));
        }
        // The low-pass takes the buzz off the saw waves' upper harmonics, which is what makes the
        // chord soft.
        return Finish(std::move(s).LowPass(1800.0f), "choir_decrease");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::BlasterAlert() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("blaster_alert", [] {
        const ToneDef beep{.wave = Wave::Square,
                           .duration = 0.12f,
                           .envelope = {0.003f, 0.0f, 1.0f, 0.02f},
                           .volume = 0.28f,
                           .duty = 0.5f};
        Signal s = synth.Note(beep, 880.0f);
        // Then works on s in place and can be chained, so s holds all three beeps here: high, low,
        // high.
        s.Then(synth.Note(beep, 660.0f)).Then(synth.Note(beep, 880.0f));
        return Finish(std::move(s).LowPass(5000.0f), "blaster_alert");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Blaster() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("blaster", [] {
        Signal s = synth.Tone({.wave = Wave::Saw,
                               .frequency = 1400.0f,
                               .endFrequency = 90.0f,
                               .duration = 0.28f,
                               .envelope = {0.002f, 0.25f, 0.2f, 0.1f},
                               .volume = 0.5f});
        // Only the noise is low-passed, before it is mixed in; the saw keeps its harsh harmonics.
        // Filtering the sum, as Explosion does, would dull the zap.
        s.Mix(synth.Noise(0.3f, 0.3f, 11).LowPass(2500.0f));
        return Finish(std::move(s), "blaster");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Explosion() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("explosion", [] {
        Signal s = synth.Tone({.wave = Wave::Noise,
                               .frequency = 900.0f,
                               .endFrequency = 60.0f,
                               .duration = 0.35f,
                               .envelope = {0.002f, 0.3f, 0.0f, 0.15f},
                               .volume = 0.7f,
                               .seed = 23});
        // A sine falling from 110 to 40 Hz gives the burst a low thump that the noise alone lacks.
        s.Mix(synth.Tone({.wave = Wave::Sine,
                          .frequency = 110.0f,
                          .endFrequency = 40.0f,
                          .duration = 0.25f,
                          .envelope = {0.002f, 0.2f, 0.0f, 0.1f},
                          .volume = 0.6f}));
        return Finish(std::move(s).LowPass(3000.0f), "explosion");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Countdown() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("countdown", [] {
        Signal s = synth.Tone({.wave = Wave::Sine,
                               .frequency = 660.0f,
                               .duration = 0.18f,
                               .envelope = {0.002f, 0.15f, 0.3f, 0.2f},
                               .volume = 0.5f});
        // The overtone lies an octave above the 660 Hz tone. It is quieter, shorter and decays to
        // zero while the main tone sustains at 0.3, so the strike is bright and the rest plain.
        s.Mix(synth.Tone({.wave = Wave::Sine,
                          .frequency = 1320.0f,
                          .duration = 0.1f,
                          .envelope = {0.002f, 0.08f, 0.0f, 0.1f},
                          .volume = 0.15f}));
        return Finish(std::move(s), "countdown");
    });
    return clip;
}

const engine::AudioClip& SoundDesigns::Type() {
    static const engine::AudioClip clip = engine::AudioClip::Deferred("type", [] {
        // Attack and decay take 0.011 s of the 0.012 s duration, so the click just reaches silence
        // in time. Shortening the duration alone would cut into the decay.
        return Finish(synth.Tone({.wave = Wave::Square,
                                  .frequency = 2400.0f,
                                  .endFrequency = 1600.0f,
                                  .duration = 0.012f,
                                  .envelope = {0.001f, 0.01f, 0.0f, 0.005f},
                                  .volume = 0.2f,
                                  .duty = 0.3f}),
                      "type");
    });
    return clip;
}

namespace {

// The run's loop as notes: cheap to set up, unlike the samples it renders.
engine::Sequencer RunLoopScore() {
    engine::Sequencer seq(120.0f, 4);
    // The drums carry their own frequency because their rows only mark hits with "x". The bass and
    // lead leave it out, since their rows name the notes.
    const ToneDef kick{.wave = Wave::Sine,
                       .frequency = 120.0f,
                       .endFrequency = 45.0f,
                       .envelope = {0.001f, 0.12f, 0.0f, 0.05f},
                       .volume = 0.9f};
    const ToneDef hat{.wave = Wave::Noise,
                      .frequency = 8000.0f,
                      .envelope = {0.001f, 0.03f, 0.0f, 0.02f},
                      .volume = 0.25f,
                      .seed = 5};
    const ToneDef bass{
        .wave = Wave::Triangle, .envelope = {0.005f, 0.1f, 0.6f, 0.05f}, .volume = 0.6f};
    const ToneDef lead{.wave = Wave::Square,
                       .envelope = {0.005f, 0.08f, 0.4f, 0.08f},
                       .volume = 0.22f,
                       .duty = 0.25f};
    // The kick falls on steps 1, 5, 9 and 13 and the hat on 3, 7, 11, 15 and 16, so they never
    // strike together. The drum rows have 16 steps against 32 for bass and lead; keep that ratio
    // whole when editing a row.
    seq.AddTrack(kick, "x . . . x . . . x . . . x . . .", 0.9f);
    seq.AddTrack(hat, ". . x . . . x . . . x . . . x x", 0.5f);
    seq.AddTrack(bass,
                 "A2 - . A2 . . E2 - F2 - . F2 . . G2 - "
                 "A2 - . A2 . . E2 - C3 - . C3 . . G2 -",
                 0.7f);
    seq.AddTrack(lead,
                 "E4 . A4 . C5 . A4 . F4 . A4 . C5 . D5 . "
                 "E5 . C5 . A4 . C5 . B4 . G4 . E4 - . .",
                 0.5f);
    return seq;
}

}  // namespace

const engine::AudioClip& SoundDesigns::RunLoop() {
    // The menu starts the loop on its first frame; its length is known from the notes, so a
    // silent run never renders it and a heard one renders it when it is first played.
    static const engine::Sequencer score = RunLoopScore();
    // The score has to be declared before the clip, which reads its rate and length at once.
    // SampleCount and Render must be given the same argument, or the announced length would not
    // match the samples. Finish is left out: its fades would make the volume dip at the seam
    // whenever the loop repeats.
    static const engine::AudioClip clip = engine::AudioClip::Deferred(
        "run_loop", score.SampleRate(), score.SampleCount(1),
        [] { return score.Render(1).Normalize(0.6f).ToClip("run_loop"); });
    return clip;
}

engine::AudioClip SoundDesigns::ByName(std::string_view name) {
    // The table holds function pointers, so looking up one name does not create the clips of the
    // others. An effect missing here can still be called directly but not found by name, as is the
    // case for "run_loop".
    static const std::pair<std::string_view, const engine::AudioClip& (*)()> designs[] = {
        {"click", &Click},
        {"change", &Change},
        {"increase", &Increase},
        {"decrease", &Decrease},
        {"limit", &Limit},
        {"refuse", &Refuse},
        {"gypro", &Gypro},
        {"choir_decrease", &ChoirDecrease},
        {"blaster_alert", &BlasterAlert},
        {"blaster", &Blaster},
        {"explosion", &Explosion},
        {"countdown", &Countdown},
        {"type", &Type},
    };
    for (const auto& [designName, make] : designs) {
        // The whole name is compared, case included, so "blaster" and "blaster_alert" cannot be
        // confused and the order of the rows does not matter.
        if (designName == name)
            return make();
    }
    return {};
}

}  // namespace tiltstreak
