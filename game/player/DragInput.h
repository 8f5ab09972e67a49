#pragma once

#include "engine/core/Vector2.h"

namespace tiltstreak {

/// Steering by a finger (or the mouse) held on the field: the offset from where it went down,
/// as a fraction of the screen width, gives the input. A press that lands on a button steers
/// nothing.
class DragInput {
public:
    /// Offset for an input of 1, as a fraction of the screen width.
    float span = 0.4f;

    /// This frame's input, -1..1 per axis; (0, 0) while no finger is held on the field. Call once
    /// per frame.
    engine::Vector2 Update();
    /// True while a finger held on the field steers.
    bool Held() const { return held; }
    /// Screen pixels where the steering finger went down.
    engine::Vector2 Origin() const { return origin; }

private:
    bool held = false;
    engine::Vector2 origin{};
};

}  // namespace tiltstreak
