/*
 * Opens an SDL window, gives it a renderer and leaves the drawing to the base class. SavePng only
 * stores a path, and the next Present reads the finished frame back, writes the file and then
 * shows the frame. Construction brings up the video subsystem, the window and the renderer in that
 * order, and teardown runs the other way.
 */
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/PngWriter.h"

namespace engine {

SdlWindowBackend::SdlWindowBackend(const SdlWindowDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("SdlWindowBackend: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window.reset(SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  def.width, def.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        // The message is copied before the clean-up calls, which may change SDL's error text. A
        // constructor that throws never runs its own destructor, so the subsystem is shut down by
        // hand.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SdlWindowBackend: " + reason);
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* created = SDL_CreateRenderer(window.get(), -1, flags);
    // A machine without a GPU driver still gets a picture.
    if (created == nullptr)
        created = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    if (created == nullptr) {
        const std::string reason = SDL_GetError();
        // Left to member destruction, the window would be freed only after the video subsystem had
        // been shut down.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("SdlWindowBackend: " + reason);
    }
    Adopt(created);
}

SdlWindowBackend::~SdlWindowBackend() {
    ReleaseRenderer();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindowBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Native(), &w, &h);
    return w;
}

int SdlWindowBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Native(), &w, &h);
    return h;
}

bool SdlWindowBackend::SavePng(const std::string& path) {
    // True means queued, not written: a later failure shows only in the log. A second request
    // before the next Present replaces the first.
    pendingCapture = path;
    return true;
}

void SdlWindowBackend::Present() {
    if (!pendingCapture.empty()) {
        const int w = Width(), h = Height();
        // Four bytes per pixel with no row padding: 432 x 768 needs 1,327,104 bytes. Negative
        // sizes count as zero.
        std::vector<uint8_t> pixels(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4);
        const bool read = w > 0 && h > 0 &&
                          SDL_RenderReadPixels(Native(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                               pixels.data(), w * 4) == 0;
        if (!read || !WritePng(pendingCapture, w, h, pixels.data(), w * 4)) {
            Log::Error("Render: screenshot not written: " + pendingCapture);
        }
        // Cleared after a failure too, so a bad path is not retried every frame.
        pendingCapture.clear();
    }
    SdlRendererBackend::Present();
}

float SdlWindowBackend::PixelDensity() const {
    int points = 0, unused = 0;
    SDL_GetWindowSize(window.get(), &points, &unused);
    // An output 864 pixels wide in a window 432 points wide gives 2. A window reporting zero width
    // falls back to 1, avoiding a division by zero.
    return points > 0 ? static_cast<float>(Width()) / points : 1.0f;
}

uint32_t SdlWindowBackend::WindowId() const {
    return SDL_GetWindowID(window.get());
}

}  // namespace engine
