#include "engine/render/desktop/SdlWindowBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlLibrary.h"
#include "engine/render/desktop/PngWriter.h"

namespace engine {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Make(const DisplayDef& def,
                                                         std::string& error) {
    const char* notOpened = nullptr;
    const SdlLibrary* opened = SdlLibrary::Open(notOpened);
    if (opened == nullptr) {
        error = notOpened;
        return nullptr;
    }
    const SdlLibrary& sdl = *opened;
    if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdl.GetError();
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing: the game would run unseen,
    // for ever. Asked for by name, they are what the caller wants.
    const char* driver = sdl.GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (asked == nullptr || *asked == '\0') &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        error = std::string("no display was found (only SDL's ") + driver +
                " video driver, which shows nothing); --headless runs the game without one";
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SDL_Window, SdlFree> window(
        sdl.CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         def.width, def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_Renderer* created = nullptr;
    if (window) {
        const Uint32 flags = SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        created = sdl.CreateRenderer(window.get(), -1, flags);
        // A machine without a GPU driver still gets a picture.
        if (created == nullptr)
            created = sdl.CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (created == nullptr) {
        error = sdl.GetError();
        window.reset();
        sdl.QuitSubSystem(SDL_INIT_VIDEO);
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
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // The renderer draws on the window and the window needs the video subsystem, so they are
    // released in this order.
    ReleaseRenderer();
    window.reset();
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
}

// Trims one side to the aspect and centres the result. At 9:16 an output of 1000 x 768 gives a
// width of 768 * 0.5625 = 432 at x = (1000 - 432) / 2 = 284; 432 x 1000 gives a height of 768 at y
// = 116. The early return also keeps an aspect of 0 out of the division.
SdlWindowBackend::Area SdlWindowBackend::GameArea() const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    int w = 0, h = 0;
    sdl.GetRendererOutputSize(Native(), &w, &h);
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
    const SdlLibrary& sdl = SdlLibrary::Opened();
    SDL_Renderer* renderer = Native();
    const Area area = GameArea();
    if (aspect > 0.0f && area.w > 0 && area.h > 0) {
        int lw = 0, lh = 0;
        sdl.RenderGetLogicalSize(renderer, &lw, &lh);
        // The logical size centres the area, maps mouse and touch events into it and keeps the
        // drawing at one pixel per game pixel.
        if (lw != area.w || lh != area.h)
            sdl.RenderSetLogicalSize(renderer, area.w, area.h);
    }
    // The bars: the game's background, darker, so the field reads as a lit phone screen.
    SdlRendererBackend::Clear({color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 1.0f});
    // Clamps before the cast, since converting a float that does not fit a byte is undefined; 0.5
    // becomes 127.5 + 0.5 = 128.
    const auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    sdl.SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
    // Fills the viewport, which is the game area.
    sdl.RenderFillRect(renderer, nullptr);
}

// Answers true when it cannot tell, so SetFullscreen covers the display by hand only when X11
// reports four borders of zero.
bool SdlWindowBackend::Managed() const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Other platforms take full screen themselves; on X11 a window manager frames its windows.
    const char* driver = sdl.GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11")
        return true;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (sdl.GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0)
        return true;
    return top != 0 || left != 0 || bottom != 0 || right != 0;
}

void SdlWindowBackend::SetFullscreen(bool on) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    SDL_Window* w = window.get();
    // SDL holds no fullscreen state for a window that covers the display this way, so it is put
    // back from the saved values.
    if (coversDisplay && !on) {
        coversDisplay = false;
        sdl.SetWindowBordered(w, SDL_TRUE);
        sdl.SetWindowSize(w, windowedWidth, windowedHeight);
        sdl.SetWindowPosition(w, windowedX, windowedY);
        return;
    }
    // With nothing to hear a full-screen request, SDL would still take the display's size for the
    // window's and the game would draw for a size the window does not have, even after leaving.
    // A borderless window over the display is what the request would have given.
    SDL_Rect bounds{};
    // IsFullscreen keeps a repeated request from saving the display's size as the windowed one. If
    // the display's bounds cannot be read, the ordinary request below is made instead.
    if (on && !IsFullscreen() && !Managed() &&
        sdl.GetDisplayBounds(sdl.GetWindowDisplayIndex(w), &bounds) == 0) {
        sdl.GetWindowPosition(w, &windowedX, &windowedY);
        sdl.GetWindowSize(w, &windowedWidth, &windowedHeight);
        coversDisplay = true;
        sdl.SetWindowBordered(w, SDL_FALSE);
        sdl.SetWindowPosition(w, bounds.x, bounds.y);
        sdl.SetWindowSize(w, bounds.w, bounds.h);
        return;
    }
    if (sdl.SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("Render: fullscreen not switched: ") + sdl.GetError());
}

bool SdlWindowBackend::IsFullscreen() const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // SDL's desktop fullscreen flag includes the SDL_WINDOW_FULLSCREEN bit, so this test catches
    // both kinds.
    return coversDisplay || (sdl.GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindowBackend::Resize(int widthPoints, int heightPoints) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // No larger than the display: a window far past it (32767 points square) makes the GPU
    // driver fail to give it a surface, and the program crash.
    SDL_Rect bounds{};
    if (sdl.GetDisplayBounds(sdl.GetWindowDisplayIndex(window.get()), &bounds) == 0 &&
        bounds.w > 0 && bounds.h > 0) {
        widthPoints = std::min(widthPoints, bounds.w);
        heightPoints = std::min(heightPoints, bounds.h);
    }
    sdl.SetWindowSize(window.get(), std::max(1, widthPoints), std::max(1, heightPoints));
}

int SdlWindowBackend::RefreshRate() const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    SDL_DisplayMode mode{};
    const int display = sdl.GetWindowDisplayIndex(window.get());
    if (display >= 0 && sdl.GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

Vector2 SdlWindowBackend::GameToDisplayPoint(const Vector2& game) const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    int windowX = 0, windowY = 0;
    sdl.RenderLogicalToWindow(Native(), game.x, static_cast<float>(Height()) - game.y, &windowX,
                              &windowY);
    return {static_cast<float>(windowX), static_cast<float>(windowY)};
}

bool SdlWindowBackend::SavePng(const std::string& path) {
    // True means queued, not written: a later failure appears only in the log. A second call
    // before Present replaces the path.
    pendingCapture = path;
    return true;
}

void SdlWindowBackend::Present() {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    if (!pendingCapture.empty()) {
        const int w = Width(), h = Height();
        // Four bytes per pixel without row padding, so 432 x 768 takes 1,327,104 bytes; max keeps
        // a negative size from becoming a huge unsigned one.
        std::vector<uint8_t> pixels(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4);
        const bool read = w > 0 && h > 0 &&
                          sdl.RenderReadPixels(Native(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                               pixels.data(), w * 4) == 0;
        if (!read || !WritePng(pendingCapture, w, h, pixels.data(), w * 4)) {
            Log::Error("Render: screenshot not written: " + pendingCapture);
        }
        // Cleared after a failure too, so a bad path is not tried again every frame.
        pendingCapture.clear();
    }
    SdlRendererBackend::Present();
}

}  // namespace engine
