#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/Signal.h"

namespace engine {

/// Waveforms of the synth's oscillator.
enum class Wave {
    Sine,
    /// Pulse wave; its `duty` is the high part of each period.
    Square,
    Saw,
    Triangle,
    /// White noise; with a frequency, held per period for a pitched, retro noise.
    Noise,
};

/// Attack, decay, sustain, release. Attack and decay run while the note is held, then the level
/// stays at `sustain` until the note ends; the release fades to 0 after it. Seconds; sustain 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

/// One synthesised note: a waveform, a pitch (optionally swept), a length and an envelope.
struct ToneDef {
    Wave wave = Wave::Sine;
    /// Hz at the start.
    float frequency = 440.0f;
    /// Hz at the end of the note with its release; 0 keeps `frequency` (no sweep). The sweep is
    /// exponential, so equal times give equal musical intervals.
    float endFrequency = 0.0f;
    /// Seconds the note is held; the release comes on top.
    float duration = 0.2f;
    Envelope envelope;
    /// Peak gain, 0..1.
    float volume = 0.5f;
    /// High part of the square wave's period, 0..1.
    float duty = 0.5f;
    /// Vibrato rate in Hz and depth in semitones (0: none).
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    /// Seed of the noise, so a design sounds the same on every run.
    uint32_t seed = 1;
};

/// Makes signals in code: oscillators, noise, envelopes and sweeps. With `Signal`'s mixing and
/// filters and the `Sequencer`, a sound effect is a few lines:
///   Synth synth;
///   AudioClip coin = synth.Tone({.wave = Wave::Square, .frequency = 988, .duration = 0.06f})
///                        .Then(synth.Tone({.wave = Wave::Square, .frequency = 1319}))
///                        .ToClip("coin");
class Synth {
public:
    /// `sampleRate` in samples per second of every signal it makes.
    explicit Synth(int sampleRate = 44100) : sampleRate(sampleRate) {}
    int SampleRate() const { return sampleRate; }

    /// One note as `def` describes; its length is duration + release seconds.
    Signal Tone(const ToneDef& def) const;
    /// The note of `def` at `frequency` Hz (its sweep, if any, keeps the same ratio).
    Signal Note(const ToneDef& def, float frequency) const;
    /// Plain white noise of `seconds` at peak gain `volume`, with the default envelope.
    Signal Noise(float seconds, float volume = 0.5f, uint32_t seed = 1) const;
    Signal Silence(float seconds) const { return Signal::Silence(seconds, sampleRate); }

    /// Frequency in Hz of a note name: "A4" (440), "C#5", "Eb3"; 0 for an unknown name.
    static float NoteFrequency(std::string_view name);
    /// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
    static float MidiFrequency(int note);

private:
    int sampleRate;
};

}  // namespace engine
