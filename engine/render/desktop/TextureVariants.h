#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/desktop/SdlRendererBackend.h"
#include "engine/render/desktop/PixelBlend.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Copies of textures already scaled to the size they are drawn at, tinted and mirrored, for
/// SDL's software renderer: its plain copy of an unscaled, untinted texture is a fast blitter,
/// while scaling or tinting during the copy goes through its per-pixel general path. A copy
/// lives while it is drawn every frame.
class TextureVariants {
public:
    /// Tint bytes (r, g, b, a) and mirroring of a variant.
    using Look = PixelBlend::Look;

    /// The texels `src` of `source` (a streaming ARGB8888 texture known as `sourceId`) scaled to
    /// `width` x `height` pixels with `look` applied; null when no copy can be made. Unless
    /// `now`, a copy is made only when the same one was asked for in the previous frame too
    /// (null until then): a picture whose size or tint changes every frame is better drawn
    /// another way than prepared anew each time.
    SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* source, uint32_t sourceId,
                     const SDL_Rect& src, int width, int height, const Look& look, bool now);
    /// Frees the copies that were not drawn since the previous call; call once a frame.
    void EndFrame();
    void Clear() {
        variants.clear();
        waiting.clear();
    }
    /// Copies held now.
    size_t Size() const { return variants.size(); }

private:
    using Key = std::tuple<uint32_t, int, int, int, int, int, int, uint32_t>;
    struct Variant {
        std::unique_ptr<SDL_Texture, SdlFree> texture;
        bool used = true;
    };

    std::map<Key, Variant> variants;
    // Copies asked for but not made yet; true when asked for in this frame.
    std::map<Key, bool> waiting;
};

}  // namespace engine
