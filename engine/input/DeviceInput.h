#pragma once

#include <functional>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

namespace engine {

/// What the program asks of the device's input.
struct DeviceInputDef {
    /// On a machine without a motion sensor, the mouse's place in the window stands for the
    /// phone's tilt.
    bool mouseTilts = false;
};

/// The input of the device the player holds, read with its Display: the window's events, what
/// the page's host pushes. Each port defines Open (engine/input/detail/Port.h).
class DeviceInput : public InputSource {
public:
    /// This port's input; null where the port has none.
    static std::unique_ptr<DeviceInput> Open(const DeviceInputDef& def);

    /// Called on the frame thread, during the poll, for every window or app happening.
    void OnAppEvent(std::function<void(AppEvent)> listener) { appListener = std::move(listener); }
    /// True once a quit was requested.
    bool QuitRequested() const { return quitRequested; }

    // Happenings queued as if the device had sent them: an input script playing the window, the
    // page's host passing on what its browser reported. They arrive at the next poll.
    /// The pointer (a finger, the mouse button) at `displayPoint` (the display's own points,
    /// origin top-left, y down), held or not.
    virtual void PushPointer(const Vector2& displayPoint, bool down) = 0;
    virtual void PushKey(Key key, bool down) = 0;
    virtual void PushAppEvent(AppEvent event) = 0;
    /// The reaction to gravity in screen axes (x right, y to the top edge, z out of the screen;
    /// any unit), as a motion sensor reports it; the attitude while the game has the sensor on.
    virtual void PushGravity(const Vector3& up) = 0;

protected:
    /// A port calls it for each window or app happening it reads during the poll.
    void Report(AppEvent event);

private:
    std::function<void(AppEvent)> appListener;
    bool quitRequested = false;
};

}  // namespace engine
