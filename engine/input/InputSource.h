#pragma once

#include "engine/input/InputSnapshot.h"

namespace engine {

/// Window and app happenings a front end reports alongside input.
enum class AppEvent {
    /// The window or app lost focus (a run should pause).
    FocusLost,
    FocusGained,
    /// Minimised, or the phone sent the app to the background.
    Minimised,
    Restored,
    /// The window was closed or the system asked the app to quit.
    Quit,
};

/// Where the input system reads the device from: SDL events, or a script for tests and bots.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Fills `snapshot` with what happened since the last poll; called once per frame, before the
    /// frame hooks. `snapshot` holds the previous frame's values on entry.
    virtual void Poll(InputSnapshot& snapshot) = 0;
    /// The game switched the attitude sensor on or off.
    virtual void SetGyroEnabled(bool /*enabled*/) {}
    /// Buzzes the device at `strength` (0..1) for `realSeconds`, where it has a motor.
    virtual void Rumble(float /*strength*/, float /*realSeconds*/) {}
};

}  // namespace engine
