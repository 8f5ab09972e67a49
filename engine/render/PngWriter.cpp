/*
 * Writes four-channel, 8-bit pixels to a PNG file; the stb_image_write implementation is compiled
 * into this source alone.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
}

}  // namespace engine
