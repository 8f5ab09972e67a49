#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Writes `width` x `height` RGBA pixels (bytes R, G, B, A; rows `pitch` bytes apart, from the
/// top) as a PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch);

}  // namespace engine
