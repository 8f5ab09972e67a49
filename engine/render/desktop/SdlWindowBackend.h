#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/desktop/SdlRendererBackend.h"

namespace engine {

/// An SDL window with its renderer: resizable, portrait by default, HiDPI aware (sizes are the
/// drawable pixels). The game area keeps its aspect inside any window shape, centred between
/// bars; mouse and touch events arrive in game-area pixels.
class SdlWindowBackend : public SdlRendererBackend, public Display {
public:
    /// Opens the window; null with SDL's reason in `error` when no window can be made.
    static std::unique_ptr<SdlWindowBackend> Make(const DisplayDef& def, std::string& error);
    ~SdlWindowBackend() override;

    /// Size of the game area in drawable pixels (changes when the window is resized).
    int Width() const override;
    int Height() const override;
    /// Fills the bars beside the game area with a darker shade and the game area with `color`.
    void Clear(const Color& color) override;
    /// Queues a PNG of the next frame: it is read back and written just before that frame is
    /// presented (a window's buffers are undefined once presented).
    bool SavePng(const std::string& path) override;
    void Present() override;

    // Display.
    /// Switches between the desktop-sized borderless fullscreen and the window. Where nothing
    /// manages the window (an X display without a window manager) the window itself is made
    /// borderless and as big as its display, and back.
    void SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    /// Sets the window's size in screen points, as a player dragging its border would.
    void Resize(int widthPoints, int heightPoints) override;
    /// Refresh rate of the window's display in Hz; 60 when the display does not say.
    int RefreshRate() const override;

    /// Game-area pixels (origin bottom-left, y up) -> window points (origin top-left, y down),
    /// whole points as SDL gives them.
    Vector2 GameToDisplayPoint(const Vector2& game) const override;

private:
    SdlWindowBackend(float aspect, std::unique_ptr<SDL_Window, SdlFree> window,
                     SDL_Renderer* renderer);

    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    // Where the game area sits in the drawable pixels for the current window size.
    Area GameArea() const;

    // Whether a window manager frames the window, so that it hears a full-screen request.
    bool Managed() const;

    float aspect;
    std::unique_ptr<SDL_Window, SdlFree> window;
    std::string pendingCapture;
    // Set while the window covers its display by itself; where and how big it was before (screen
    // points).
    bool coversDisplay = false;
    int windowedX = 0, windowedY = 0, windowedWidth = 0, windowedHeight = 0;
};

}  // namespace engine
