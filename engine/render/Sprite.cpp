/*
 * Builds sprites as shared handles on one block of data, so copies see the same pixels and id, and
 * draws deferred pixels when they are first needed. Pixel reads and the idle warm-up, which pops
 * sprites from a pending queue, both end in the private Draw, which runs the stored function under
 * that sprite's mutex. Two flags steer it: `held` means the pixels are in memory now, `drawn` that
 * they have existed at least once. Releasing clears `held` alone, so a later read draws again but
 * the warm-up does not.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/detail/WeakQueue.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
const std::string emptyName;
const std::vector<uint32_t> noPixels;
// Starts at 1 because id 0 stands for the empty sprite.
std::atomic<uint64_t> nextSpriteId{1};

bool PixelCountFits(int width, int height, size_t count, const std::string& name) {
    // Widening `width` first keeps the product out of int, which 50000 x 50000 would overflow at
    // 32 bits.
    if (count == static_cast<size_t>(width) * height)
        return true;
    Log::Error("Sprite '" + name + "': " + std::to_string(count) + " pixels do not fill " +
               std::to_string(width) + " x " + std::to_string(height));
    return false;
}

bool SizeIsValid(int width, int height, float pixelsPerUnit, const std::string& name) {
    if (width > 0 && height > 0 && pixelsPerUnit > 0.0f)
        return true;
    Log::Error("Sprite '" + name + "': size " + std::to_string(width) + " x " +
               std::to_string(height) + " at " + std::to_string(pixelsPerUnit) +
               " pixels per unit is not drawable; it stays empty");
    return false;
}
}  // namespace

WeakQueue<const Sprite::Data>& Sprite::Pending() {
    static WeakQueue<const Data> pending;
    return pending;
}

std::shared_ptr<Sprite::Data> Sprite::MakeData(int width, int height, float pixelsPerUnit,
                                               std::string name) {
    auto made = std::make_shared<Data>();
    made->width = width;
    made->height = height;
    made->pixelsPerUnit = pixelsPerUnit;
    made->id = nextSpriteId++;
    made->name = std::move(name);
    return made;
}

Sprite::Sprite(int width, int height, std::vector<uint32_t> rgba, float pixelsPerUnit,
               std::string name) {
    if (!SizeIsValid(width, height, pixelsPerUnit, name) ||
        !PixelCountFits(width, height, rgba.size(), name)) {
        return;
    }
    auto made = MakeData(width, height, pixelsPerUnit, std::move(name));
    made->rgba = std::move(rgba);
    made->held = true;
    made->drawn = true;
    data = std::move(made);
}

Sprite Sprite::Deferred(int width, int height, std::function<std::vector<uint32_t>()> draw,
                        float pixelsPerUnit, std::string name) {
    if (!SizeIsValid(width, height, pixelsPerUnit, name))
        return Sprite();
    auto made = MakeData(width, height, pixelsPerUnit, std::move(name));
    made->draw = std::move(draw);
    // Queued before the move below, which leaves `made` null.
    Pending().Push(made, DrawnAlready);
    Sprite sprite;
    sprite.data = std::move(made);
    return sprite;
}

void Sprite::Draw(const Data& d, bool again) {
    if (Held(d))
        return;
    std::lock_guard<Mutex> lock(d.mutex);
    // Checked again under the lock, since another thread may have drawn the pixels while this one
    // waited.
    if (Held(d) || (!again && DrawnAlready(d)))
        return;
    // Runs with the mutex held, so `draw` must not read this same sprite's pixels. If it throws,
    // both flags stay as they were and a later read tries again.
    std::vector<uint32_t> rgba = d.draw();
    // A drawing of the wrong size shows as clear pixels; its size was promised already.
    if (!PixelCountFits(d.width, d.height, rgba.size(), d.name))
        rgba.assign(static_cast<size_t>(d.width) * d.height, 0u);
    d.rgba = std::move(rgba);
    // Set after `rgba` is filled: the release pairs with the acquire in Held, letting readers skip
    // the lock.
    d.held.store(true, std::memory_order_release);
    d.drawn.store(true, std::memory_order_release);
}

void Sprite::ReleasePixels() const {
    if (!data || !data->draw)
        return;
    std::lock_guard<Mutex> lock(data->mutex);
    data->held.store(false, std::memory_order_release);
    // Swapped out, so that the memory goes now and not when the vector is next reassigned.
    std::vector<uint32_t>().swap(data->rgba);
}

bool Sprite::DrawNextPending() {
    // The shared pointer keeps the data alive through the draw even if the last sprite using it
    // goes away.
    const std::shared_ptr<const Data> next = Pending().Pop(DrawnAlready);
    // Another thread may have drawn it, uploaded it and let its pixels go since it was taken:
    // drawing them again would only hold them for nothing.
    if (next)
        Draw(*next, false);
    return next != nullptr;
}

bool Sprite::IsDrawn() const {
    return !data || data->drawn.load(std::memory_order_acquire);
}

int Sprite::Width() const {
    return data ? data->width : 0;
}
int Sprite::Height() const {
    return data ? data->height : 0;
}
float Sprite::PixelsPerUnit() const {
    return data ? data->pixelsPerUnit : 100.0f;
}

Vector2 Sprite::WorldSize() const {
    if (!data)
        return {};
    return {data->width / data->pixelsPerUnit, data->height / data->pixelsPerUnit};
}

uint64_t Sprite::Id() const {
    return data ? data->id : 0;
}
const std::string& Sprite::Name() const {
    return data ? data->name : emptyName;
}
const std::vector<uint32_t>& Sprite::Pixels() const {
    if (!data)
        return noPixels;
    Draw(*data);
    return data->rgba;
}

uint32_t Sprite::PixelAt(int x, int y) const {
    // Tested before drawing, so a read outside the picture never triggers a deferred draw.
    if (!data || x < 0 || y < 0 || x >= data->width || y >= data->height)
        return 0;
    Draw(*data);
    // Row by row: in a picture 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    return data->rgba[static_cast<size_t>(y) * data->width + x];
}

}  // namespace engine
