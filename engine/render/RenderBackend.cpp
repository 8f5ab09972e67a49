/*
 * Default row-by-row texture upload, which gathers the rows into one temporary buffer for
 * CreateTexture.
 */
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <vector>

namespace engine {

TextureId RenderBackend::CreateTextureFromRows(int width, int height, const PixelRows& rows) {
    // Must precede the size_t casts below, where a negative size would turn into a huge
    // allocation.
    if (width <= 0 || height <= 0)
        return 0;
    if (!NeedsPixels())
        return CreateTexture(width, height, nullptr);
    std::vector<uint32_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows(y, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
    return CreateTexture(width, height, rgba.data());
}

}  // namespace engine
