#pragma once

#include <bitset>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/input/Key.h"

namespace engine {

/// What an input source saw since its last poll; the input system turns it into this frame's
/// state. Presses are kept apart from held keys so that a press and release within one frame
/// still reads as a key going down.
struct InputSnapshot {
    /// Keys down at the end of the poll.
    std::bitset<keyCount> held;
    /// Keys that went down since the last poll (even if already up again).
    std::bitset<keyCount> pressed;
    /// Keys that went up since the last poll.
    std::bitset<keyCount> released;

    /// Analog axes (a gamepad's left stick) in -1..1, dead zone already applied; y up.
    Vector2 stick{};

    /// Device attitude; identity when flat or when there is no sensor.
    Quaternion attitude{};

    /// Pointer (mouse button or first finger) in Screen pixels, origin bottom-left, y up.
    bool pointerHeld = false;
    bool pointerPressed = false;
    bool pointerReleased = false;
    Vector2 pointerPosition{};
};

}  // namespace engine
