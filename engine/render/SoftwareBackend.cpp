#include "engine/render/SoftwareBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/PngWriter.h"

namespace engine {

SoftwareBackend::SoftwareBackend(int width, int height) : width(width), height(height) {
    // RGBA32 is byte order R, G, B, A in memory whatever the machine: what a PNG row wants.
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw std::runtime_error(std::string("SoftwareBackend: ") + SDL_GetError());
    SDL_Renderer* created = SDL_CreateSoftwareRenderer(surface.get());
    if (created == nullptr)
        throw std::runtime_error(std::string("SoftwareBackend: ") + SDL_GetError());
    Adopt(created);
}

SoftwareBackend::~SoftwareBackend() {
    // The renderer draws on the surface, so it goes first.
    ReleaseRenderer();
}

bool SoftwareBackend::SavePng(const std::string& path) {
    return WritePng(path, width, height, static_cast<const uint8_t*>(surface->pixels),
                    surface->pitch);
}

Color SoftwareBackend::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint8_t* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
