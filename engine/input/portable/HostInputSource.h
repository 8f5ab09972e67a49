#pragma once

#include "engine/core/Vector3.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

/// The portable build's input: the host pushes what happened (keys, the pointer, the device
/// orientation) before each frame, and the input system reads it as from any other source.
class HostInputSource : public ScriptedInput {
public:
    /// The pointer at (`x`, `y`) output pixels from the top-left, held or not.
    void Pointer(float x, float y, bool down);
    /// A key went down or up.
    void Key(engine::Key key, bool down);
    /// The reaction to gravity in screen axes (x right, y to the top edge, z out of the screen;
    /// any unit), as the page reads it; it reaches the game as the attitude while the game has the
    /// sensor on.
    void Gravity(const Vector3& up);

    void Rumble(float strength, float realSeconds) override;

private:
    bool pointerDown = false;
};

}  // namespace engine
