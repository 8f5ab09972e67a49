/*
 * Collects what the host pushes between frames and hands it over in Poll: app events wait in a
 * vector for Report, while keys, pointer and attitude go through a ScriptedInput.
 */
#include "engine/input/portable/HostInputSource.h"

#include "engine/input/Tilt.h"
#include "engine/platform/portable/HostImports.h"
#include "engine/render/Screen.h"

namespace engine {

void HostInputSource::Poll(InputSnapshot& snapshot) {
    // Taken out before reporting, so that an event pushed during Report waits for the next poll
    // instead of changing the list being walked.
    const std::vector<AppEvent> happened = std::move(appEvents);
    appEvents.clear();
    for (const AppEvent event : happened)
        Report(event);
    pushed.Poll(snapshot);
}

void HostInputSource::PushPointer(const Vector2& displayPoint, bool down) {
    // The game's pointer has its origin at the bottom-left, y up.
    const Vector2 position{displayPoint.x, static_cast<float>(Screen::Height()) - displayPoint.y};
    if (down && !pointerDown) {
        pushed.PressPointer(position);
    } else if (down) {
        pushed.MovePointer(position);
    } else if (pointerDown) {
        // Moves first, so that the release happens at the final position. An up without a down
        // does nothing.
        pushed.MovePointer(position);
        pushed.ReleasePointer();
    }
    pointerDown = down;
}

void HostInputSource::PushKey(Key key, bool down) {
    if (down) {
        pushed.Press(key);
    } else {
        pushed.Release(key);
    }
}

void HostInputSource::PushGravity(const Vector3& up) {
    pushed.SetAttitude(Tilt::AttitudeFromGravity(up));
}

void HostInputSource::Rumble(float strength, float realSeconds) {
    host_vibrate(strength, realSeconds);
}

}  // namespace engine
