/*
 * Collects scripted key, stick and pointer changes between frames and hands them over in Poll.
 * Held state lasts until it is changed, while press and release edges are cleared once a poll has
 * copied them. Taps also set a release mark, which Poll turns into a key-up for the poll that
 * follows.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

namespace {
size_t Bit(Key key) {
    return static_cast<size_t>(key);
}
}  // namespace

void ScriptedInput::Press(Key key) {
    if (key == Key::Count)
        return;
    // Pressing a key that is already held gives no second key-down edge.
    if (!held[Bit(key)])
        pressed.set(Bit(key));
    held.set(Bit(key));
    // Drops the release a preceding Tap had planned, so the key now stays held.
    releaseAfterNext.reset(Bit(key));
}

void ScriptedInput::Release(Key key) {
    if (key == Key::Count)
        return;
    if (held[Bit(key)])
        released.set(Bit(key));
    held.reset(Bit(key));
    releaseAfterNext.reset(Bit(key));
}

void ScriptedInput::Tap(Key key) {
    if (key == Key::Count)
        return;
    // Unlike Press, a tap reports a key-down even when the key is already held.
    pressed.set(Bit(key));
    held.set(Bit(key));
    releaseAfterNext.set(Bit(key));
}

void ScriptedInput::SetAxis(std::string_view name, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    if (name == "Horizontal")
        stick.x = value;
    if (name == "Vertical")
        stick.y = value;
}

void ScriptedInput::SetAttitude(const Quaternion& value) {
    attitude = value;
}

void ScriptedInput::TapPointer(const Vector2& position) {
    PressPointer(position);
    pointerReleaseAfterNext = true;
}

void ScriptedInput::PressPointer(const Vector2& position) {
    pointerPosition = position;
    pointerPressed = true;
    pointerHeld = true;
    pointerReleaseAfterNext = false;
}

void ScriptedInput::MovePointer(const Vector2& position) {
    pointerPosition = position;
}

void ScriptedInput::ReleasePointer() {
    // The up edge needs a pointer that was down; otherwise the call changes nothing visible.
    if (pointerHeld)
        pointerReleased = true;
    pointerHeld = false;
    pointerReleaseAfterNext = false;
}

void ScriptedInput::Poll(InputSnapshot& snapshot) {
    snapshot.held = held;
    snapshot.pressed = pressed;
    snapshot.released = released;
    snapshot.stick = stick;
    snapshot.attitude = attitude;
    snapshot.pointerHeld = pointerHeld;
    snapshot.pointerPressed = pointerPressed;
    snapshot.pointerReleased = pointerReleased;
    snapshot.pointerPosition = pointerPosition;

    // The edges must be cleared before the tap releases are added below, or those would be lost.
    pressed.reset();
    released.reset();
    pointerPressed = false;
    pointerReleased = false;
    // Taps let go at the poll after the one that saw them go down.
    released |= releaseAfterNext;
    held &= ~releaseAfterNext;
    releaseAfterNext.reset();
    if (pointerReleaseAfterNext) {
        pointerHeld = false;
        pointerReleased = true;
        pointerReleaseAfterNext = false;
    }
}

}  // namespace engine
