#pragma once

#include <bitset>
#include <memory>

#include "engine/input/DeviceInput.h"

// SDL's opaque handle types, declared here so that this header stays free of SDL.
struct _SDL_GameController;
struct _SDL_Sensor;
struct _SDL_Haptic;

namespace engine {

/// How the attitude is produced on a machine without motion sensors.
enum class TiltMode {
    /// The device's accelerometer where present, otherwise flat.
    Sensor,
    /// The mouse position relative to the window centre stands in for the phone's tilt.
    Mouse,
};

struct SdlInputSourceDef {
    TiltMode tilt = TiltMode::Sensor;
    /// Quaternion x at the window centre in mouse mode: a phone held in the hand is tipped toward
    /// the player by about 23 degrees, so the centre stands for that pose.
    float mouseRestX = 0.2f;
    /// Largest change of the x and y components between the window centre and its edge.
    float mouseRange = 0.4f;
    /// Gamepad stick travel (0..1) below which the stick reads 0.
    float stickDeadZone = 0.2f;
};

/// Reads SDL events: keyboard, mouse, touch, the first game controller and the accelerometer.
/// The app must have initialised SDL's video subsystem (the window) before polling. Other modules
/// that need raw SDL events watch them with SDL_AddEventWatch.
class SdlInputSource : public DeviceInput {
public:
    explicit SdlInputSource(const SdlInputSourceDef& def = {});
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(InputSnapshot& snapshot) override;
    void SetGyroEnabled(bool enabled) override;
    /// The game controller's motors, or else the first haptic device (a phone's vibrator).
    void Rumble(float strength, float realSeconds) override;

    // Synthesised events, queued in SDL's event queue as if the device had sent them.
    void PushKey(Key key, bool down) override;
    /// The left mouse button going down or up at window points.
    void PushPointer(const Vector2& windowPoint, bool down) override;
    /// The window happening that SDL reports as `event`.
    void PushAppEvent(AppEvent event) override;
    /// Stands for the accelerometer's reading until the sensor reports one of its own.
    void PushGravity(const Vector3& up) override;

    /// The stand-in attitude for a mouse at (`dx`, `dy`) from the window centre, each -1..1 from
    /// edge to edge, y up.
    static Quaternion MouseTilt(float dx, float dy, const SdlInputSourceDef& def);

private:
    void OpenController();
    void OpenSensor();

    struct CloseController {
        void operator()(_SDL_GameController* c) const;
    };
    struct CloseSensor {
        void operator()(_SDL_Sensor* s) const;
    };
    struct CloseHaptic {
        void operator()(_SDL_Haptic* h) const;
    };
    // Opens the first haptic device with a simple rumble, once.
    void OpenHaptic();

    SdlInputSourceDef def;
    bool gyroOn = false;
    std::unique_ptr<_SDL_GameController, CloseController> controller;
    std::unique_ptr<_SDL_Sensor, CloseSensor> sensor;
    std::unique_ptr<_SDL_Haptic, CloseHaptic> haptic;
    bool hapticTried = false;
    // Keys held by the keyboard and by the controller are tracked apart: either may release.
    std::bitset<keyCount> keyboardHeld, padHeld;
    bool mouseHeld = false;
    long long activeFinger = -1;
    float accel[3] = {0.0f, 0.0f, 0.0f};
    bool haveAccel = false;
};

}  // namespace engine
