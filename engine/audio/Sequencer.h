#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

/// A step sequencer for music loops: tracks of notes on a grid of steps at a tempo, each track
/// played by its own instrument (a synth tone). A pattern has one token per step:
///   "C4", "F#3", "Bb2"  a note;   "x"  the instrument's own frequency (drums);
///   "."  a rest;   "-"  holds the previous note one more step.
/// Example: `Sequencer seq(120); seq.AddTrack(bass, "C2 - . C2 G1 - . .");`
class Sequencer {
public:
    /// `bpm` beats per minute, `stepsPerBeat` grid steps per beat (4: sixteenth notes).
    explicit Sequencer(float bpm, int stepsPerBeat = 4, int sampleRate = 44100);

    /// Adds a track; `instrument.duration` is ignored (each note lasts its steps). Returns false
    /// and adds nothing when a token is not a note, "x", "." or "-".
    bool AddTrack(const ToneDef& instrument, std::string_view pattern, float volume = 1.0f);

    /// Seconds per step.
    float StepSeconds() const;
    /// Steps of the loop: the longest pattern; shorter patterns repeat to fill it.
    int StepCount() const;

    /// Samples of `passes` passes of the loop, as Render makes them.
    size_t SampleCount(int passes = 1) const;
    /// Samples per second.
    int SampleRate() const { return synth.SampleRate(); }

    /// `passes` passes of the loop. Release tails that run past the end wrap to the start, so the
    /// signal loops without a gap or a click.
    Signal Render(int passes = 1) const;

private:
    struct Step {
        float frequency = 0.0f;
        int steps = 0;
    };
    struct Track {
        ToneDef instrument;
        float volume = 1.0f;
        // Indexed by the step where a note starts; steps 0 where none starts.
        std::vector<Step> notes;
    };

    Synth synth;
    float bpm;
    int stepsPerBeat;
    std::vector<Track> tracks;
};

}  // namespace engine
