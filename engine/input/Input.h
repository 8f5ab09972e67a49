#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/Key.h"

namespace engine {

/// Sees each frame's input as it is latched, and may change it: a run's recorder keeps what the
/// game will read, and a replay puts back what was recorded.
class InputTap {
public:
    virtual ~InputTap() = default;
    virtual void Latched(InputSnapshot& frame) = 0;
};

/// This frame's input as the game code reads it. The input system latches it at the start of
/// each frame, so every reader in a frame sees the same values.
class Input {
public:
    // Keys.
    /// True in exactly the one frame in which `key` went down.
    static bool GetKeyDown(Key key);
    /// True in every frame in which `key` is held (and in the frame it went down).
    static bool GetKey(Key key);
    /// True in the one frame in which `key` went up.
    static bool GetKeyUp(Key key);

    // Axes.
    /// "Horizontal" or "Vertical" in -1..1 from arrows/WASD plus a gamepad stick; 0 for any other
    /// name.
    static float GetAxis(std::string_view name);

    // Attitude sensor.
    static void EnableGyro(bool enabled);
    static bool GyroEnabled();
    /// The phone's attitude: x grows as the top edge tips toward the player, y as the right edge
    /// goes down (quaternion components, not angles). Identity when flat, disabled or absent.
    static Quaternion GyroAttitude();

    // Pointer (mouse button or first finger).
    /// True in the frame the pointer went down.
    static bool GetPointerDown();
    /// True while the pointer is down.
    static bool GetPointer();
    /// True in the frame the pointer went up.
    static bool GetPointerUp();
    /// Pointer position in Screen pixels, origin bottom-left, y up.
    static Vector2 PointerPosition();
    /// Hides the pointer from every later reader in this frame: the UI took the press (an
    /// overlay that covers the screen, or a button). The one way the game learns that a press
    /// was not meant for it.
    static void ConsumePointer();

    // Rumble.
    /// Asks the phone's vibrator or the gamepad's motors to buzz at `strength` (0..1) for
    /// `realSeconds`; the input system hands it to the device at the start of the next frame.
    /// Devices without either ignore it.
    static void Rumble(float strength, float realSeconds);
    /// The last rumble asked for since the previous call, as (strength, real seconds); the input
    /// system takes it once per frame.
    static std::optional<std::pair<float, float>> TakeRumble();

    /// Makes `snapshot` this frame's input (the input system calls it at the start of a frame).
    static void Latch(const InputSnapshot& snapshot);
    /// Forgets all input and switches the sensor off (a new world starts clean).
    static void Reset();
    /// Hands every latched frame to `tap` (nullptr: none) until it is replaced.
    static void SetTap(InputTap* tap);
};

}  // namespace engine
