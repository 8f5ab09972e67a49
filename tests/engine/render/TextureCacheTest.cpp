/*
 * Counts how often a sprite is drawn when TextureCache turns it into a texture, once for each of
 * three backends. The count after the upload tells whether the backend made the cache read the
 * pixels, and the count after a further read tells whether the sprite still held them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/NullBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/desktop/SoftwareBackend.h"

using namespace engine;

namespace {

// Needs pixels and keeps none of its own, as a GPU window does.
class UploadOnlyBackend : public NullBackend {
public:
    TextureId CreateTexture(int width, int height, const uint32_t* rgba) override {
        // Copies the pixels during the call, so rgba must point to width * height values.
        uploads.emplace_back(rgba, rgba + static_cast<size_t>(width) * height);
        return NullBackend::CreateTexture(width, height, rgba);
    }
    bool NeedsPixels() const override { return true; }
    std::vector<std::vector<uint32_t>> uploads;
};

}  // namespace

TEST(TextureCache, ASpriteLetsItsPixelsGoOnlyForABackendThatKeepsACopy) {
    NullBackend null;
    UploadOnlyBackend window;
    SoftwareBackend software(16, 16);
    // Null asks for no pixels, so only the later read draws: 0, then 1. Window draws for the
    // upload and the sprite keeps the pixels: 1, then 1. Software keeps its own copy, so the
    // sprite releases its pixels and draws again: 1, then 2.
    const struct {
        const char* name;
        RenderBackend& backend;
        int drawsForTheUpload;
        int drawsAfterAnotherRead;
    } cases[] = {
        {"null", null, 0, 1},
        {"window", window, 1, 1},
        {"software", software, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto draws = std::make_shared<std::atomic<int>>(0);
        const std::vector<uint32_t> pixels(4 * 3, 0x336699FFu);
        const Sprite sprite = Sprite::Deferred(4, 3, [draws, pixels] {
            ++*draws;
            return pixels;
        });
        TextureCache cache(c.backend);
        const TextureId texture = cache.Get(sprite);
        EXPECT_NE(texture, 0u);
        // A second Get returns the same texture without drawing or uploading again.
        EXPECT_EQ(cache.Get(sprite), texture);
        EXPECT_EQ(draws->load(), c.drawsForTheUpload);
        EXPECT_EQ(sprite.Pixels(), pixels);
        EXPECT_EQ(draws->load(), c.drawsAfterAnotherRead);
    }
    ASSERT_EQ(window.uploads.size(), 1u);
    EXPECT_EQ(window.uploads[0], std::vector<uint32_t>(4 * 3, 0x336699FFu));
}
