/*
 * Turns text patterns into one mixed loop. AddTrack parses a pattern into one entry per step,
 * where only a step that starts a note has a length. Render synthesises each note, places it at
 * its step's sample position and adds it to a buffer of SampleCount samples.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

Sequencer::Sequencer(float bpm, int stepsPerBeat, int sampleRate)
    : synth(sampleRate), bpm(bpm > 0.0f ? bpm : 120.0f), stepsPerBeat(std::max(stepsPerBeat, 1)) {}

bool Sequencer::AddTrack(const ToneDef& instrument, std::string_view pattern, float volume) {
    Track track{instrument, volume, {}};
    std::istringstream tokens{std::string(pattern)};
    // Index of the note that "-" extends; -1 at the start and after a rest, where "-" is just
    // another silent step.
    int lastNote = -1;
    for (std::string token; tokens >> token;) {
        Step step;
        if (token == ".") {
            lastNote = -1;
        } else if (token == "-") {
            // "C2 - . C2" ends up with lengths 2, 0, 0, 1: the held step is added to the note's
            // own entry and stays empty itself.
            if (lastNote >= 0)
                ++track.notes[lastNote].steps;
        } else {
            step.frequency = token == "x" ? instrument.frequency : Synth::NoteFrequency(token);
            // Also refuses "x" when the instrument has no positive frequency. The track is still
            // local, so earlier tokens leave nothing behind.
            if (step.frequency <= 0.0f)
                return false;
            step.steps = 1;
            lastNote = static_cast<int>(track.notes.size());
        }
        track.notes.push_back(step);
    }
    if (track.notes.empty())
        return false;
    tracks.push_back(std::move(track));
    return true;
}

float Sequencer::StepSeconds() const {
    // 120 beats per minute with 4 steps per beat give 60 / 480 = 0.125 seconds.
    return 60.0f / (bpm * static_cast<float>(stepsPerBeat));
}

int Sequencer::StepCount() const {
    size_t steps = 0;
    for (const Track& t : tracks)
        steps = std::max(steps, t.notes.size());
    return static_cast<int>(steps);
}

size_t Sequencer::SampleCount(int passes) const {
    const int totalSteps = StepCount() * std::max(passes, 0);
    const double stepSamples = static_cast<double>(StepSeconds()) * synth.SampleRate();
    return static_cast<size_t>(std::lround(totalSteps * stepSamples));
}

Signal Sequencer::Render(int passes) const {
    const int rate = synth.SampleRate();
    const int steps = StepCount();
    const int totalSteps = steps * std::max(passes, 0);
    const double stepSamples = static_cast<double>(StepSeconds()) * rate;
    const size_t total = SampleCount(passes);
    std::vector<float> out(total, 0.0f);
    // Also keeps the modulo by total below from dividing by zero.
    if (total == 0)
        return Signal(rate, std::move(out));

    for (const Track& track : tracks) {
        const int length = static_cast<int>(track.notes.size());
        // A shorter pattern repeats to fill the loop.
        for (int step = 0; step < totalSteps; ++step) {
            // AddTrack refuses empty patterns, so length is at least 1.
            const Step& note = track.notes[step % length];
            if (note.steps == 0)
                continue;
            ToneDef def = track.instrument;
            def.duration = static_cast<float>(note.steps) * StepSeconds();
            const Signal tone = synth.Note(def, note.frequency);
            // Rounding from the loop's start keeps errors from adding up: at 5512.5 samples per
            // step, step 1 starts at 5513 and step 2 at 11025.
            const size_t start = static_cast<size_t>(std::lround(step * stepSamples));
            const std::vector<float>& samples = tone.Samples();
            for (size_t i = 0; i < samples.size(); ++i) {
                out[(start + i) % total] += samples[i] * track.volume;
            }
        }
    }
    return Signal(rate, std::move(out));
}

}  // namespace engine
