#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/detail/WeakQueue.h"

namespace engine {

/// A picture drawn by the game's own code: shared, immutable RGBA pixels plus how many of them make
/// one world unit. The pivot is the centre. Copies share the pixels and the id. A deferred sprite
/// knows its size at once but draws its pixels only when something first reads them (usually the
/// texture upload the first time it is shown), so art that is never shown costs nothing.
class Sprite {
public:
    /// An empty sprite: draws nothing.
    Sprite() = default;
    /// `rgba` holds width x height pixels packed 0xRRGGBBAA (straight alpha), rows from the top.
    /// A size that is not positive or pixels that do not fill it give an empty sprite and a log
    /// line.
    Sprite(int width, int height, std::vector<uint32_t> rgba, float pixelsPerUnit = 100.0f,
           std::string name = {});
    /// A sprite of `width` x `height` pixels whose pixels `draw` returns (same layout as above)
    /// on their first read, on whichever thread reads first; `draw` runs once. Pixels of the
    /// wrong count are logged and read as transparent.
    static Sprite Deferred(int width, int height, std::function<std::vector<uint32_t>()> draw,
                           float pixelsPerUnit = 100.0f, std::string name = {});
    /// Draws one deferred sprite that is still alive and not drawn yet, oldest first; false when
    /// there is none. For idle-time warm-up, from any thread.
    static bool DrawNextPending();

    bool IsValid() const { return data != nullptr; }
    explicit operator bool() const { return IsValid(); }

    /// Size in pixels.
    int Width() const;
    int Height() const;
    /// Pixels per world unit.
    float PixelsPerUnit() const;
    /// Size in world units (pixels / pixels per unit).
    Vector2 WorldSize() const;
    /// Unique per pixel set, shared by copies; 0 for an empty sprite. Textures are cached by it.
    uint64_t Id() const;
    const std::string& Name() const;
    /// Width x height packed pixels, rows from the top; empty for an empty sprite. Draws a
    /// deferred sprite now.
    const std::vector<uint32_t>& Pixels() const;
    /// False while a deferred sprite has not drawn its pixels yet.
    bool IsDrawn() const;
    /// The pixel at (x, y) in pixels from the top-left; 0 (transparent) outside.
    uint32_t PixelAt(int x, int y) const;

    bool operator==(const Sprite& other) const { return Id() == other.Id(); }

private:
    // The pixels are written once, under `once`, and only read after `drawn` is set.
    struct Data {
        int width = 0;
        int height = 0;
        float pixelsPerUnit = 100.0f;
        uint64_t id = 0;
        std::string name;
        mutable std::vector<uint32_t> rgba;
        mutable std::function<std::vector<uint32_t>()> draw;
        mutable std::once_flag once;
        mutable std::atomic<bool> drawn{false};
    };
    static std::shared_ptr<Data> MakeData(int width, int height, float pixelsPerUnit,
                                          std::string name);
    static void Draw(const Data& data);
    static bool DrawnAlready(const Data& data) {
        return data.drawn.load(std::memory_order_acquire);
    }
    static WeakQueue<const Data>& Pending();
    std::shared_ptr<const Data> data;
};

}  // namespace engine
