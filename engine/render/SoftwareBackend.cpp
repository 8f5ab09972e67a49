#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"

namespace engine {

SoftwareBackend::SoftwareBackend(int width, int height) : width(width), height(height) {
    // ARGB8888 on both sides of a copy is the pair SDL's blitters have their fast paths for; with
    // any other pair a blended copy falls back to decoding every pixel.
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error(std::string("SoftwareBackend: ") + SDL_GetError());
    SDL_Renderer* created = SDL_CreateSoftwareRenderer(surface.get());
    if (created == nullptr)
        throw std::runtime_error(std::string("SoftwareBackend: ") + SDL_GetError());
    Adopt(created, surface.get());
}

SoftwareBackend::~SoftwareBackend() {
    // The renderer draws on the surface, so it goes first.
    ReleaseRenderer();
}

bool SoftwareBackend::SavePng(const std::string& path) {
    // RGBA32 is byte order R, G, B, A in memory whatever the machine: what a PNG row wants.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        return false;
    }
    return WritePng(path, width, height, rgba.data(), width * 4);
}

Color SoftwareBackend::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace engine
