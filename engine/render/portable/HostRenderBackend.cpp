/*
 * Collects a frame's triangles in shared vertex and index arrays and hands them to the host in one
 * call at Present. Clear starts a new batch, and DrawGeometry appends to it in drawing order.
 * Textures take another path: their pixels go to the host as soon as they are created, while their
 * release waits until Present has sent the batch.
 */
#include "engine/render/portable/HostRenderBackend.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/platform/portable/HostImports.h"

namespace engine {

// The host reads vertices as eight floats: x, y, r, g, b, a, u, v.
static_assert(sizeof(RenderVertex) == 8 * sizeof(float));
// Present passes the vertex array as plain floats, so a reordered or padded field would shift
// every value the host reads after it.
static_assert(offsetof(RenderVertex, color) == 2 * sizeof(float));
static_assert(offsetof(RenderVertex, u) == 6 * sizeof(float));

HostRenderBackend::HostRenderBackend(int width, int height) : width(width), height(height) {}

void HostRenderBackend::Resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

TextureId HostRenderBackend::CreateTexture(int textureWidth, int textureHeight,
                                           const uint32_t* rgba) {
    // The source rows are tightly packed, so row y starts y * textureWidth pixels in.
    return CreateTextureFromRows(
        textureWidth, textureHeight, [rgba, textureWidth](int y, uint32_t* row) {
            std::copy_n(rgba + static_cast<ptrdiff_t>(y) * textureWidth, textureWidth, row);
        });
}

TextureId HostRenderBackend::CreateTextureFromRows(int textureWidth, int textureHeight,
                                                   const PixelRows& rows) {
    if (textureWidth <= 0 || textureHeight <= 0)
        return 0;
    // Sprites pack 0xRRGGBBAA words; the host takes the bytes R, G, B, A.
    const auto rowWidth = static_cast<size_t>(textureWidth);
    // The buffer is kept between uploads, so a later texture that is no larger needs no new
    // allocation for it.
    upload.resize(rowWidth * static_cast<size_t>(textureHeight) * 4);
    std::vector<uint32_t> row(rowWidth);
    for (int y = 0; y < textureHeight; ++y) {
        rows(y, row.data());
        uint8_t* out = upload.data() + static_cast<size_t>(y) * rowWidth * 4;
        for (size_t x = 0; x < rowWidth; ++x) {
            // Shifts give the same byte order on any machine: 0x11223344 becomes 11, 22, 33, 44.
            out[x * 4 + 0] = static_cast<uint8_t>(row[x] >> 24);
            out[x * 4 + 1] = static_cast<uint8_t>(row[x] >> 16);
            out[x * 4 + 2] = static_cast<uint8_t>(row[x] >> 8);
            out[x * 4 + 3] = static_cast<uint8_t>(row[x]);
        }
    }
    // Counting up before use makes the first id 1, which leaves 0 to mean no texture, as returned
    // above for an empty size.
    const TextureId id = ++lastTexture;
    host_render_texture(static_cast<int32_t>(id), textureWidth, textureHeight, upload.data());
    return id;
}

void HostRenderBackend::DestroyTexture(TextureId texture) {
    // This frame's batch may still draw with it (a glyph atlas that grew mid-frame); the host
    // frees it once the batch is drawn.
    if (texture != 0)
        freed.push_back(static_cast<int32_t>(texture));
}

void HostRenderBackend::Clear(const Color& color) {
    clearColor = color;
    // The list of freed textures is left alone, since they are released only at Present.
    vertices.clear();
    indices.clear();
    draws.clear();
}

void HostRenderBackend::DrawGeometry(TextureId texture, const RenderVertex* drawn, int vertexCount,
                                     const int* drawnIndices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    // Taken before the insert: the caller's indices count from its own first vertex and must be
    // moved up by what the batch already holds.
    const auto base = static_cast<int32_t>(vertices.size());
    const auto first = static_cast<int32_t>(indices.size());
    vertices.insert(vertices.end(), drawn, drawn + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        indices.push_back(base + drawnIndices[i]);
    // Runs of one texture in a row are one draw for the host.
    const auto id = static_cast<int32_t>(texture);
    // The last triple's texture sits three from the end. Its indices run right up to the new ones,
    // so only the count grows: {5, 0, 6} and 12 more indices of texture 5 make {5, 0, 18}.
    if (!draws.empty() && draws[draws.size() - 3] == id) {
        draws.back() += indexCount;
    } else {
        draws.insert(draws.end(), {id, first, indexCount});
    }
}

void HostRenderBackend::Present() {
    host_render_frame(clearColor.r, clearColor.g, clearColor.b, clearColor.a,
                      reinterpret_cast<const float*>(vertices.data()),
                      static_cast<int32_t>(vertices.size()), indices.data(),
                      static_cast<int32_t>(indices.size()), draws.data(),
                      static_cast<int32_t>(draws.size() / 3));
    for (const int32_t texture : freed)
        host_render_texture_free(texture);
    freed.clear();
}

}  // namespace engine
