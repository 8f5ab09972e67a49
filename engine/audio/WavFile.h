#pragma once

#include <string>
#include <vector>

namespace engine {

/// RIFF/WAVE files of 16-bit PCM, the format every audio tool reads.
class WavFile {
public:
    /// Writes `samples` (-1..1, interleaved by `channels`) at `sampleRate` frames per second;
    /// values outside -1..1 are clipped. False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int channels,
                      int sampleRate);
};

}  // namespace engine
