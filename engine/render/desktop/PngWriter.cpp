#include "engine/render/desktop/PngWriter.h"

// The library's own code trips -Wextra; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba, int pitch) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, pitch) != 0;
}

}  // namespace engine
