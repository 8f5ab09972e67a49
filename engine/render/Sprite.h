#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/detail/Mutex.h"

namespace engine {

template <class T>
class WeakQueue;

/// A picture drawn by the game's own code: shared, immutable RGBA pixels plus how many of them make
/// one world unit. The pivot is the centre. Copies share the pixels and the id. A deferred sprite
/// knows its size at once but draws its pixels only when something first reads them (usually the
/// texture upload the first time it is shown), so art that is never shown costs nothing; and it
/// can let them go once a backend holds a copy of its own, drawing them again if they are read
/// again.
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
    /// on their first read, on whichever thread reads first; `draw` runs once, and again only
    /// after the pixels were released. Pixels of the wrong count are logged and read as
    /// transparent.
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
    /// deferred sprite now (again, after ReleasePixels). Valid until the pixels are released.
    const std::vector<uint32_t>& Pixels() const;
    /// A deferred sprite frees its drawn pixels; a later read draws them again. A sprite made
    /// from pixels keeps them, having nothing to draw them from. Call it from the thread that
    /// reads the pixels, once nothing holds them.
    void ReleasePixels() const;
    /// False while a deferred sprite has not drawn its pixels yet (released pixels were drawn).
    bool IsDrawn() const;
    /// The pixel at (x, y) in pixels from the top-left; 0 (transparent) outside.
    uint32_t PixelAt(int x, int y) const;

    bool operator==(const Sprite& other) const { return Id() == other.Id(); }

private:
    // The pixels are written and freed under `mutex`, and only read after `held` is set.
    struct Data {
        int width = 0;
        int height = 0;
        float pixelsPerUnit = 100.0f;
        uint64_t id = 0;
        std::string name;
        // Empty for a sprite made from pixels; kept after drawing, to draw released pixels again.
        std::function<std::vector<uint32_t>()> draw;
        mutable Mutex mutex;
        mutable std::vector<uint32_t> rgba;
        // True while `rgba` holds the pixels.
        mutable std::atomic<bool> held{false};
        // True once the pixels were drawn (or given), even if released since.
        mutable std::atomic<bool> drawn{false};
    };
    static std::shared_ptr<Data> MakeData(int width, int height, float pixelsPerUnit,
                                          std::string name);
    /// Draws the pixels unless they are held; `again` draws released ones too, as a read must.
    static void Draw(const Data& data, bool again = true);
    static bool DrawnAlready(const Data& data) {
        return data.drawn.load(std::memory_order_acquire);
    }
    static bool Held(const Data& data) { return data.held.load(std::memory_order_acquire); }
    static WeakQueue<const Data>& Pending();
    std::shared_ptr<const Data> data;
};

}  // namespace engine
