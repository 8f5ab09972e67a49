#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The textures of one backend, uploaded from a sprite's pixels on first use and kept by sprite id
/// for the backend's life.
class TextureCache {
public:
    explicit TextureCache(RenderBackend& backend) : backend(backend) {}

    /// The sprite's texture, uploaded now if new; 0 for an empty sprite.
    TextureId Get(const Sprite& sprite);
    /// Uploads the sprite's pixels as a new texture of `backend`, without caching it.
    static TextureId Upload(RenderBackend& backend, const Sprite& sprite);
    /// Textures uploaded so far.
    size_t Size() const { return ids.size(); }

private:
    RenderBackend& backend;
    std::unordered_map<uint64_t, TextureId> ids;
};

}  // namespace engine
