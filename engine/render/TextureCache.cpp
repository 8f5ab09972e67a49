#include "engine/render/TextureCache.h"

namespace engine {

TextureId TextureCache::Get(const Sprite& sprite) {
    if (!sprite)
        return 0;
    auto it = ids.find(sprite.Id());
    if (it != ids.end())
        return it->second;
    const TextureId id = Upload(backend, sprite);
    ids.emplace(sprite.Id(), id);
    return id;
}

TextureId TextureCache::Upload(RenderBackend& backend, const Sprite& sprite) {
    const TextureId id = backend.CreateTexture(
        sprite.Width(), sprite.Height(), backend.NeedsPixels() ? sprite.Pixels().data() : nullptr);
    // Otherwise every picture shown would be held twice, in the sprite and in the backend.
    if (backend.KeepsTexturePixels())
        sprite.ReleasePixels();
    return id;
}

}  // namespace engine
