#include "engine/render/Sprite.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {
const std::string emptyName;
const std::vector<uint32_t> noPixels;
std::atomic<uint64_t> nextSpriteId{1};
}  // namespace

Sprite::Sprite(int width, int height, std::vector<uint32_t> rgba, float pixelsPerUnit,
               std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) {
        throw std::invalid_argument("Sprite: pixel count does not match its size");
    }
    if (!(pixelsPerUnit > 0.0f))
        throw std::invalid_argument("Sprite: pixels per unit must be > 0");
    data = std::make_shared<const Data>(
        Data{width, height, pixelsPerUnit, nextSpriteId++, std::move(name), std::move(rgba)});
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
    return data ? data->rgba : noPixels;
}

uint32_t Sprite::PixelAt(int x, int y) const {
    if (!data || x < 0 || y < 0 || x >= data->width || y >= data->height)
        return 0;
    return data->rgba[static_cast<size_t>(y) * data->width + x];
}

}  // namespace engine
