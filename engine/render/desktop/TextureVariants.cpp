/*
 * Keeps ready-made copies of texture regions, so that repeated draws of the same region, size and
 * look reuse one texture. Get looks a copy up by all of these, and on a miss either notes the
 * request or builds the copy: scale first, then tint, then mirror. EndFrame ages both the copies
 * and the noted requests, so it has to run once per frame for unused ones to go away.
 */
#include "engine/render/desktop/TextureVariants.h"

#include <algorithm>
#include <utility>

#include "engine/platform/desktop/SdlLibrary.h"

namespace engine {

namespace {
// A variant larger than this is drawn by SDL's own scaling instead of being held.
constexpr int64_t maxVariantPixels = 2048 * 2048;
}  // namespace

SDL_Texture* TextureVariants::Get(SDL_Renderer* renderer, SDL_Texture* source, uint32_t sourceId,
                                  const SDL_Rect& src, int width, int height, const Look& look,
                                  bool now) {
    // Widening before the multiplication keeps a large width times height from overflowing int;
    // exactly 2048 x 2048 is still accepted.
    if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > maxVariantPixels)
        return nullptr;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // A mirrored variant is keyed by a negative size.
    const Key key{sourceId,
                  src.x,
                  src.y,
                  src.w,
                  src.h,
                  look.flipX ? -width : width,
                  look.flipY ? -height : height,
                  static_cast<uint32_t>(look.r) << 24 | static_cast<uint32_t>(look.g) << 16 |
                      static_cast<uint32_t>(look.b) << 8 | look.a};
    auto found = variants.find(key);
    if (found != variants.end()) {
        found->second.used = true;
        return found->second.texture.get();
    }
    // A first request is only noted. EndFrame lowers its mark to false, and a request in the next
    // frame finds it and builds the copy; with no such request, the following EndFrame drops it.
    if (!now) {
        const auto asked = waiting.find(key);
        if (asked == waiting.end()) {
            waiting.emplace(key, true);
            return nullptr;
        }
        waiting.erase(asked);
    }

    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    // From here on the source is locked, so success and failure both have to pass the
    // UnlockTexture below.
    if (sdl.LockTexture(source, nullptr, &sourcePixels, &sourcePitch) != 0)
        return nullptr;
    int sourceWidth = 0, sourceHeight = 0;
    sdl.QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight);
    std::unique_ptr<SDL_Texture, SdlFree> made(sdl.CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    bool drawn = made != nullptr && sdl.LockTexture(made.get(), nullptr, &pixels, &pitch) == 0;
    if (drawn) {
        // These surfaces only wrap the locked texture memory: they neither copy nor own the
        // pixels, so the blit writes straight into the new texture.
        std::unique_ptr<SDL_Surface, SdlFree> from(sdl.CreateRGBSurfaceWithFormatFrom(
            sourcePixels, sourceWidth, sourceHeight, 32, sourcePitch, SDL_PIXELFORMAT_ARGB8888));
        std::unique_ptr<SDL_Surface, SdlFree> to(sdl.CreateRGBSurfaceWithFormatFrom(
            pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect fromRect = src;
        // A raw copy of the texels: blending belongs to the draw, not to the variant.
        if (from)
            sdl.SetSurfaceBlendMode(from.get(), SDL_BLENDMODE_NONE);
        drawn = from && to &&
                (src.w == width && src.h == height
                     ? sdl.UpperBlit(from.get(), &fromRect, to.get(), nullptr) == 0
                     : sdl.SoftStretchLinear(from.get(), &fromRect, to.get(), nullptr) == 0);
        sdl.UnlockTexture(made.get());
    }
    sdl.UnlockTexture(source);
    if (!drawn)
        return nullptr;
    // Blits between surfaces of one format copy the bytes as they are; the tint and the
    // mirroring follow in place.
    sdl.LockTexture(made.get(), nullptr, &pixels, &pitch);
    // With all four bytes at 255 there is no tint to apply, and the per-pixel pass is skipped.
    const bool tinted = look.r != 255 || look.g != 255 || look.b != 255 || look.a != 255;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
        if (tinted) {
            for (int x = 0; x < width; ++x)
                row[x] = PixelBlend::Tint(row[x], look);
        }
        if (look.flipX)
            std::reverse(row, row + width);
    }
    if (look.flipY) {
        // Stopping at half the height swaps each pair once: of 5 rows, 0 and 4 then 1 and 3 change
        // places, and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            auto* top = static_cast<uint8_t*>(pixels) + y * pitch;
            auto* bottom = static_cast<uint8_t*>(pixels) + (height - 1 - y) * pitch;
            std::swap_ranges(top, top + width * 4, bottom);
        }
    }
    sdl.UnlockTexture(made.get());
    sdl.SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    // Taken before the move empties `made`. The map owns the texture, so callers may use the
    // pointer only until EndFrame or Clear frees it.
    SDL_Texture* result = made.get();
    variants[key] = Variant{std::move(made), true};
    return result;
}

// A copy used in frame 1 but not in frame 2 survives the first call, which resets its mark, and is
// freed by the second.
void TextureVariants::EndFrame() {
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (!it->second) {
            it = waiting.erase(it);
        } else {
            it->second = false;
            ++it;
        }
    }
    for (auto it = variants.begin(); it != variants.end();) {
        if (!it->second.used) {
            it = variants.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
