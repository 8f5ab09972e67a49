#pragma once

// The PNG decoder tests read screenshots back with. One source file of each test program defines
// STB_IMAGE_IMPLEMENTATION before including this.
// The decoder's own code trips -Wextra; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop
