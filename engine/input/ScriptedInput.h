#pragma once

#include <bitset>
#include <string_view>

#include "engine/input/InputSource.h"

namespace engine {

/// Input driven by code: tests and bots set keys, axes, the attitude and the pointer, and the
/// input system reads them at the start of the next frame.
class ScriptedInput : public InputSource {
public:
    // Keys.
    /// Holds `key` down from the next frame on (key-down true in that one frame).
    void Press(Key key);
    /// Lets `key` go at the next frame.
    void Release(Key key);
    /// Down for exactly one frame: pressed at the next frame, released at the one after.
    void Tap(Key key);

    /// Sets "Horizontal" or "Vertical" (-1..1) until changed; other names are ignored.
    void SetAxis(std::string_view name, float value);
    void SetAttitude(const Quaternion& attitude);

    // Pointer, in Screen pixels (origin bottom-left, y up).
    /// Presses the pointer at `position` for one frame.
    void TapPointer(const Vector2& position);
    /// Holds the pointer down at `position` from the next frame on.
    void PressPointer(const Vector2& position);
    void MovePointer(const Vector2& position);
    void ReleasePointer();

    /// True while the game has the attitude sensor switched on.
    bool GyroOn() const { return gyroOn; }

    /// Rumbles the game asked for so far, and the strength of the last one.
    int RumbleCount() const { return rumbleCount; }
    float LastRumbleStrength() const { return lastRumbleStrength; }

    void Poll(InputSnapshot& snapshot) override;
    void SetGyroEnabled(bool enabled) override { gyroOn = enabled; }
    void Rumble(float strength, float /*realSeconds*/) override {
        ++rumbleCount;
        lastRumbleStrength = strength;
    }

private:
    std::bitset<keyCount> held, pressed, released, releaseAfterNext;
    Vector2 stick{};
    Quaternion attitude{};
    bool pointerHeld = false;
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool pointerReleaseAfterNext = false;
    Vector2 pointerPosition{};
    bool gyroOn = false;
    int rumbleCount = 0;
    float lastRumbleStrength = 0.0f;
};

}  // namespace engine
