#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

/// What the program asks of the screen it opens.
struct DisplayDef {
    std::string title = "Tiltstreak";
    /// The first size in the display's own points (a window's screen points; the pixels of the
    /// page's canvas).
    int width = 432;
    int height = 768;
    bool vsync = true;
    /// Width / height of the drawn game area; the display's spare room shows as bars. 0 fills the
    /// whole display.
    float aspect = 9.0f / 16.0f;
};

/// The screen a player looks at: the desktop's window, the page's canvas. Each port defines Open
/// (engine/render/detail/Port.h); the drawing is that of any RenderBackend.
class Display : public virtual RenderBackend {
public:
    /// This port's display; null, with the reason in `error`, when none can be opened.
    static std::unique_ptr<Display> Open(const DisplayDef& def, std::string& error);

    /// Its size changed to `width` x `height` of its own points, as a player dragging a window's
    /// border or turning the phone would change it.
    virtual void Resize(int width, int height) = 0;
    /// Fills the whole screen, or gives the room back; a display that always fills it ignores it.
    virtual void SetFullscreen(bool /*on*/) {}
    virtual bool IsFullscreen() const { return false; }
    /// Frames per second the screen shows.
    virtual int RefreshRate() const { return 60; }
    /// Game-area pixels (origin bottom-left, y up) -> the display's own points (origin top-left,
    /// y down), where its input reports the pointer.
    virtual Vector2 GameToDisplayPoint(const Vector2& game) const = 0;
};

}  // namespace engine
