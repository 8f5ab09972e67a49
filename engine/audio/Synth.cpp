/*
 * Renders a note into a buffer of samples, and turns MIDI numbers and note names into frequencies.
 * `Tone` does the rendering: a phase between 0 and 1 advances with the samples, the waveform is
 * read from it, and envelope and volume scale the result. `Note` and `Noise` fill in a `ToneDef`
 * and hand it to `Tone`. The noise state lives inside one call, so equal definitions give equal
 * samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Rounds off the steps of the square and saw waves so high notes do not alias into whistles.
float PolyBlep(float phase, float increment) {
    if (increment <= 0.0f)
        return 0.0f;
    if (phase < increment) {
        // Just after a step the correction climbs from -1 to 0. Phase 0.01 with increment 0.02
        // gives t = 0.5 and -0.25, so a square's 1 becomes 0.75.
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        // Just before the wrap t runs from -1 to 0 and the result from 0 to 1, so both sides of
        // the step meet halfway.
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

struct NoiseSource {
    uint32_t state;
    float Next() {
        // Shifts and xors keep a state of 0 at 0 forever, so the seed must be nonzero.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Level of the envelope at `t` seconds into a note held for `gate` seconds, before release.
float HeldLevel(const Envelope& env, float t) {
    // A zero attack or decay fails its test, which also avoids dividing by zero. With attack 0.1,
    // decay 0.2 and sustain 0.5, t = 0.2 is halfway through the decay: 0.75.
    if (t < env.attack)
        return t / env.attack;
    t -= std::max(env.attack, 0.0f);
    if (t < env.decay)
        return 1.0f - (1.0f - env.sustain) * (t / env.decay);
    return env.sustain;
}

}  // namespace

Signal Synth::Tone(const ToneDef& def) const {
    const float gate = std::max(def.duration, 0.0f);
    const float release = std::max(def.envelope.release, 0.0f);
    const float total = gate + release;
    const size_t count = static_cast<size_t>(std::lround(static_cast<double>(total) * sampleRate));
    std::vector<float> out(count);

    // The release starts from the level reached at the gate, even mid-attack: a 0.05 s note with a
    // 0.1 s attack fades from 0.5, without a jump.
    const float gateLevel = HeldLevel(def.envelope, gate);
    const bool sweep = def.endFrequency > 0.0f && def.frequency > 0.0f;
    const float sweepRatio = sweep ? def.endFrequency / def.frequency : 1.0f;
    const float duty = std::clamp(def.duty, 0.01f, 0.99f);
    NoiseSource noise{def.seed != 0 ? def.seed : 1u};
    float held = noise.Next();
    float phase = 0.0f;

    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        float frequency = def.frequency;
        if (sweep)
            frequency *= std::pow(sweepRatio, t / total);
        if (def.vibratoDepth != 0.0f && def.vibratoRate > 0.0f) {
            frequency *=
                std::exp2(def.vibratoDepth / 12.0f * std::sin(twoPi * def.vibratoRate * t));
        }
        // Half a cycle per sample is the highest pitch the rate can carry; the cap also means one
        // subtraction is enough to wrap the phase.
        const float increment = std::clamp(frequency / sampleRate, 0.0f, 0.5f);

        float value = 0.0f;
        switch (def.wave) {
            case Wave::Sine:
                value = std::sin(twoPi * phase);
                break;
            case Wave::Square: {
                value = phase < duty ? 1.0f : -1.0f;
                value += PolyBlep(phase, increment);
                // The falling edge sits at `duty`, so the phase is shifted to put that edge at 0,
                // where `PolyBlep` expects a step.
                float shifted = phase - duty;
                if (shifted < 0.0f)
                    shifted += 1.0f;
                value -= PolyBlep(shifted, increment);
                break;
            }
            case Wave::Saw:
                value = 2.0f * phase - 1.0f - PolyBlep(phase, increment);
                break;
            case Wave::Triangle:
                value = 4.0f * std::abs(phase - 0.5f) - 1.0f;
                break;
            case Wave::Noise:
                // Without a frequency every sample is new; with one, a value per period.
                value = frequency > 0.0f ? held : noise.Next();
                break;
        }

        const float level = t < gate ? HeldLevel(def.envelope, t)
                                     : gateLevel * (1.0f - (t - gate) / std::max(release, 1e-6f));
        out[i] = value * std::max(level, 0.0f) * def.volume;

        phase += increment;
        if (phase >= 1.0f) {
            phase -= 1.0f;
            held = noise.Next();
        }
    }
    return Signal(sampleRate, std::move(out));
}

Signal Synth::Note(const ToneDef& def, float frequency) const {
    ToneDef note = def;
    if (def.endFrequency > 0.0f && def.frequency > 0.0f) {
        // A 400 to 800 Hz sweep played at 300 Hz ends at 600 Hz.
        note.endFrequency = def.endFrequency * frequency / def.frequency;
    }
    note.frequency = frequency;
    return Tone(note);
}

Signal Synth::Noise(float seconds, float volume, uint32_t seed) const {
    ToneDef def;
    def.wave = Wave::Noise;
    def.frequency = 0.0f;
    def.duration = seconds;
    def.volume = volume;
    def.seed = seed;
    return Tone(def);
}

float Synth::MidiFrequency(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

float Synth::NoteFrequency(std::string_view name) {
    if (name.empty())
        return 0.0f;
    static constexpr int semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
        return 0.0f;
    int semitone = semitones[letter - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    bool negative = false;
    if (i < name.size() && name[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= name.size())
        return 0.0f;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return 0.0f;
        octave = octave * 10 + (name[i] - '0');
        // Checking after each digit keeps a long number from overflowing.
        if (octave > 10)
            return 0.0f;
    }
    if (negative)
        octave = -octave;
    // Octaves start at C and C-1 is note 0. "C#5" gives 12 * 6 + 1 = 73, about 554 Hz; "Cb4" gives
    // 59, the same as "B3".
    return MidiFrequency(12 * (octave + 1) + semitone);
}

}  // namespace engine
