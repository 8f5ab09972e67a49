#pragma once

#include <cstdint>
#include <string>

#include "engine/render/SdlRendererBackend.h"

namespace engine {

/// Settings of the game window.
struct SdlWindowDef {
    std::string title = "Tiltstreak";
    /// Window size in screen points (HiDPI screens give more pixels).
    int width = 432;
    int height = 768;
    bool vsync = true;
};

/// An SDL window with its renderer: resizable, portrait by default, HiDPI aware (sizes are the
/// drawable pixels). Throws std::runtime_error when no window can be made.
class SdlWindowBackend : public SdlRendererBackend {
public:
    explicit SdlWindowBackend(const SdlWindowDef& def = {});
    ~SdlWindowBackend() override;

    /// Drawable size in pixels (changes when the window is resized).
    int Width() const override;
    int Height() const override;
    /// Queues a PNG of the next frame: it is read back and written just before that frame is
    /// presented (a window's buffers are undefined once presented).
    bool SavePng(const std::string& path) override;
    void Present() override;

    /// Drawable pixels per window point (2 on most HiDPI screens); maps mouse points to pixels.
    float PixelDensity() const;
    /// SDL's id of the window, to match window events.
    uint32_t WindowId() const;

private:
    std::unique_ptr<SDL_Window, SdlFree> window;
    std::string pendingCapture;
};

}  // namespace engine
