#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class AudioDevice;

/// Where the mix goes.
enum class AudioOutput {
    /// The machine's sound output (the window game).
    Device,
    /// Rendered into memory each frame; headless runs record it, tests measure it.
    Loopback,
    /// Nothing is heard; every call still works.
    Silent,
};

/// How the audio system opens its output.
struct AudioSystemDef {
    AudioOutput output = AudioOutput::Device;
    /// Output device to open; empty for the default one (Device output only).
    std::string deviceName;
    /// Mix rate of the loopback output in samples per second.
    int sampleRate = 44100;
    /// Keep the rendered loopback mix for `Recording` and `SaveWav`.
    bool record = true;
};

/// The audio module of the frame loop: owns the output device, the listener (master volume) and,
/// for loopback output, the recording of the mix. Audio sources and reverb filters of the world
/// play through it; a world without one plays nothing. An output that cannot be opened leaves the
/// game silent after one log line.
class AudioSystem final : public System {
public:
    explicit AudioSystem(const AudioSystemDef& def = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The output in use: the one asked for, or Silent when it could not be opened.
    AudioOutput Output() const;
    bool IsSilent() const { return Output() == AudioOutput::Silent; }
    /// Mix rate in samples per second (the loopback rate; the device's own rate otherwise).
    int SampleRate() const;

    /// Gain of the whole mix, 0..1 (the listener gain).
    void SetMasterVolume(float volume);

    /// Renders `seconds` of real time of the mix into memory (loopback) or advances the silent
    /// voices; the frame loop calls it from EndFrame. Fractions of a sample carry to the next call.
    void Advance(float seconds);

    // Recording (loopback output with `record` set).
    /// The recorded mix: interleaved stereo frames (left, right) in -1..1.
    const std::vector<float>& Recording() const { return recording; }
    /// Recorded stereo frames (Recording().size() / 2).
    size_t RecordedFrames() const { return recording.size() / 2; }
    /// Recorded length in seconds.
    float RecordedSeconds() const;
    void ClearRecording() { recording.clear(); }
    /// Writes the recording as a 16-bit stereo WAV file; false (and a log line) on failure, and
    /// when the output records nothing.
    bool SaveWav(const std::string& path) const;

    /// The backend shared with the sources and filters (engine use).
    const std::shared_ptr<AudioDevice>& Device() const { return device; }

    /// Real seconds of this frame: renders that much of the mix.
    void EndFrame(float unscaledDeltaSeconds) override;

private:
    std::shared_ptr<AudioDevice> device;
    bool record = true;
    double pendingFrames = 0.0;
    std::vector<float> recording;
};

}  // namespace engine
