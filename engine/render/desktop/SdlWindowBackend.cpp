#include "engine/render/desktop/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/detail/PngWriter.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const SdlWindowDef& def,
                                                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SDL_Window, SdlFree> window(
        SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         def.width, def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* created = nullptr;
    if (window) {
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        created = SDL_CreateRenderer(window.get(), -1, flags);
        // A machine without a GPU driver still gets a picture.
        if (created == nullptr)
            created = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (created == nullptr) {
        error = SDL_GetError();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowBackend>(
        new SdlWindowBackend(def.aspect, std::move(window), created));
}

SdlWindowBackend::SdlWindowBackend(float aspect, std::unique_ptr<SDL_Window, SdlFree> window,
                                   SDL_Renderer* renderer)
    : aspect(aspect), window(std::move(window)) {
    Adopt(renderer);
}

SdlWindowBackend::~SdlWindowBackend() {
    ReleaseRenderer();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlWindowBackend::Area SdlWindowBackend::GameArea() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Native(), &w, &h);
    Area area{0, 0, w, h};
    if (aspect <= 0.0f || w <= 0 || h <= 0)
        return area;
    // Whole pixels at scale 1, so nothing is resampled: the larger side of the window is trimmed.
    if (w > h * aspect) {
        area.w = std::max(1, static_cast<int>(std::lround(h * aspect)));
        area.x = (w - area.w) / 2;
    } else {
        area.h = std::max(1, static_cast<int>(std::lround(w / aspect)));
        area.y = (h - area.h) / 2;
    }
    return area;
}

int SdlWindowBackend::Width() const {
    return GameArea().w;
}

int SdlWindowBackend::Height() const {
    return GameArea().h;
}

void SdlWindowBackend::Clear(const Color& color) {
    SDL_Renderer* renderer = Native();
    const Area area = GameArea();
    if (aspect > 0.0f && area.w > 0 && area.h > 0) {
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(renderer, &lw, &lh);
        // The logical size centres the area, maps mouse and touch events into it and keeps the
        // drawing at one pixel per game pixel.
        if (lw != area.w || lh != area.h)
            SDL_RenderSetLogicalSize(renderer, area.w, area.h);
    }
    // The bars: the game's background, darker, so the field reads as a lit phone screen.
    SdlRendererBackend::Clear({color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 1.0f});
    const auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
    // Fills the viewport, which is the game area.
    SDL_RenderFillRect(renderer, nullptr);
}

bool SdlWindowBackend::Managed() const {
    // Other platforms take full screen themselves; on X11 a window manager frames its windows.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11")
        return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0)
        return true;
    return top != 0 || left != 0 || bottom != 0 || right != 0;
}

void SdlWindowBackend::SetFullscreen(bool on) {
    SDL_Window* w = window.get();
    if (coversDisplay && !on) {
        coversDisplay = false;
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, windowedWidth, windowedHeight);
        SDL_SetWindowPosition(w, windowedX, windowedY);
        return;
    }
    // With nothing to hear a full-screen request, SDL would still take the display's size for the
    // window's and the game would draw for a size the window does not have, even after leaving.
    // A borderless window over the display is what the request would have given.
    SDL_Rect bounds{};
    if (on && !IsFullscreen() && !Managed() &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) == 0) {
        SDL_GetWindowPosition(w, &windowedX, &windowedY);
        SDL_GetWindowSize(w, &windowedWidth, &windowedHeight);
        coversDisplay = true;
        SDL_SetWindowBordered(w, SDL_FALSE);
        SDL_SetWindowPosition(w, bounds.x, bounds.y);
        SDL_SetWindowSize(w, bounds.w, bounds.h);
        return;
    }
    if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("Render: fullscreen not switched: ") + SDL_GetError());
}

bool SdlWindowBackend::IsFullscreen() const {
    return coversDisplay || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowBackend::Resize(int widthPoints, int heightPoints) {
    SDL_SetWindowSize(window.get(), widthPoints, heightPoints);
}

int SdlWindowBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

bool SdlWindowBackend::VsyncActive() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(Native(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlWindowBackend::GameToWindowPoint(float x, float y, int& windowX, int& windowY) const {
    SDL_RenderLogicalToWindow(Native(), x, static_cast<float>(Height()) - y, &windowX, &windowY);
}

bool SdlWindowBackend::SavePng(const std::string& path) {
    pendingCapture = path;
    return true;
}

void SdlWindowBackend::Present() {
    if (!pendingCapture.empty()) {
        const int w = Width(), h = Height();
        std::vector<uint8_t> pixels(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4);
        const bool read = w > 0 && h > 0 &&
                          SDL_RenderReadPixels(Native(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                               pixels.data(), w * 4) == 0;
        if (!read || !WritePng(pendingCapture, w, h, pixels.data(), w * 4)) {
            Log::Error("Render: screenshot not written: " + pendingCapture);
        }
        pendingCapture.clear();
    }
    SdlRendererBackend::Present();
}

float SdlWindowBackend::PixelDensity() const {
    int points = 0, unused = 0, pixels = 0;
    SDL_GetWindowSize(window.get(), &points, &unused);
    SDL_GetRendererOutputSize(Native(), &pixels, &unused);
    return points > 0 ? static_cast<float>(pixels) / points : 1.0f;
}

uint32_t SdlWindowBackend::WindowId() const {
    return SDL_GetWindowID(window.get());
}

}  // namespace engine
