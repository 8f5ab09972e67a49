#include "engine/input/portable/HostInputSource.h"

#include "engine/input/Tilt.h"
#include "engine/platform/portable/HostImports.h"
#include "engine/render/Screen.h"

namespace engine {

void HostInputSource::Pointer(float x, float y, bool down) {
    // The game's pointer has its origin at the bottom-left, y up.
    const Vector2 position{x, static_cast<float>(Screen::Height()) - y};
    if (down && !pointerDown) {
        PressPointer(position);
    } else if (down) {
        MovePointer(position);
    } else if (pointerDown) {
        MovePointer(position);
        ReleasePointer();
    }
    pointerDown = down;
}

void HostInputSource::Key(engine::Key key, bool down) {
    if (down) {
        Press(key);
    } else {
        Release(key);
    }
}

void HostInputSource::Gravity(const Vector3& up) {
    SetAttitude(Tilt::AttitudeFromGravity(up));
}

void HostInputSource::Rumble(float strength, float realSeconds) {
    ScriptedInput::Rumble(strength, realSeconds);
    host_vibrate(strength, realSeconds);
}

}  // namespace engine
