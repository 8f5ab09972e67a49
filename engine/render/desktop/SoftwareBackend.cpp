#include "engine/render/desktop/SoftwareBackend.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlLibrary.h"
#include "engine/render/desktop/PngWriter.h"

namespace engine {

SoftwareBackend::SoftwareBackend(int width, int height) : width(width), height(height) {
    const char* notOpened = nullptr;
    const SdlLibrary* opened = SdlLibrary::Open(notOpened);
    if (opened == nullptr) {
        Log::Error(std::string("Render: no software image without SDL: ") + notOpened);
        return;
    }
    const SdlLibrary& sdl = *opened;
    // ARGB8888 on both sides of a copy is the pair SDL's blitters have their fast paths for; with
    // any other pair a blended copy falls back to decoding every pixel.
    surface.reset(sdl.CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* created = surface ? sdl.CreateSoftwareRenderer(surface.get()) : nullptr;
    if (created == nullptr) {
        // Without an image the backend draws nothing and writes no screenshot.
        Log::Error(std::string("Render: no software image of ") + std::to_string(width) + " x " +
                   std::to_string(height) + ": " + sdl.GetError());
        surface.reset();
        return;
    }
    Adopt(created, surface.get());
}

SoftwareBackend::~SoftwareBackend() {
    // The renderer draws on the surface, so it goes first.
    ReleaseRenderer();
}

bool SoftwareBackend::SavePng(const std::string& path) {
    if (!surface)
        return false;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // RGBA32 is byte order R, G, B, A in memory whatever the machine: what a PNG row wants.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    if (sdl.ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        return false;
    }
    return WritePng(path, width, height, rgba.data(), width * 4);
}

Color SoftwareBackend::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height)
        return Color(0.0f, 0.0f, 0.0f, 0.0f);
    const SdlLibrary& sdl = SdlLibrary::Opened();
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t pixel = 0;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    sdl.GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace engine
