/*
 * Turns SDL's event queue into one InputSnapshot per Poll, and queues synthetic events that come
 * back through the same path. Poll drains the queue into state that lives between frames
 * (keyboardHeld, padHeld, mouseHeld, activeFinger), derives the held keys from it, then asks the
 * devices for stick and tilt. What PushKey, PushPointer and PushAppEvent send therefore shows up
 * at the next Poll, while PushGravity writes the accelerometer state at once. Device handles sit
 * in unique_ptrs whose deleters call SDL, so they have to be closed before the destructor quits
 * the subsystems.
 */
#include "engine/input/desktop/SdlInputSource.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/input/Tilt.h"
#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlLibrary.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// The constructor starts and the destructor quits this same mask, which keeps SDL's per-subsystem
// reference counts balanced. Haptics are left out because OpenHaptic starts them on demand.
constexpr Uint32 subsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// An enumerator's value is its bit index in the bitsets, so a Key passed here has to lie below
// keyCount.
size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

// Codes without an entry give nullopt, and Poll then drops the event. Both Return keys share one
// Key, so KeycodeFor can give back only the main one.
std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_c:
            return Key::C;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

// Buttons map onto the same Key values as the keyboard, so the game reads one set of keys
// whichever device is used.
std::optional<Key> KeyFor(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

// Window coordinates (origin top-left, y down) to Screen pixels (origin bottom-left, y up). The
// window may be scaled against the drawable size, so go through the window's own size.
Vector2 WindowToScreen(Uint32 windowId, int x, int y) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // With an unknown window id these values stay, so the scale below is 1 and only y is flipped.
    int w = Screen::Width();
    int h = Screen::Height();
    SDL_Window* window = sdl.GetWindowFromID(windowId);
    if (window != nullptr) {
        int lw = 0, lh = 0;
        if (SDL_Renderer* renderer = sdl.GetRenderer(window))
            sdl.RenderGetLogicalSize(renderer, &lw, &lh);
        // A renderer with a logical size (the letterboxed game area) has already mapped the event
        // into the area's pixels.
        if (lw > 0 && lh > 0)
            return {static_cast<float>(x), static_cast<float>(Screen::Height() - y)};
        sdl.GetWindowSize(window, &w, &h);
    }
    // Example: an 800x600 window on a 1600x1200 screen gives a scale of 2, so (200, 150) becomes
    // (400, 1200 - 300) = (400, 900). A window of zero size falls back to 1 instead of dividing by
    // zero.
    const float sx = w > 0 ? static_cast<float>(Screen::Width()) / w : 1.0f;
    const float sy = h > 0 ? static_cast<float>(Screen::Height()) / h : 1.0f;
    return {x * sx, Screen::Height() - y * sy};
}

// Inverse of the keyboard's KeyFor: a key added to one switch needs its entry in the other, or a
// pushed key is dropped when Poll reads it back.
SDL_Keycode KeycodeFor(Key key) {
    switch (key) {
        case Key::Space:
            return SDLK_SPACE;
        case Key::C:
            return SDLK_c;
        case Key::W:
            return SDLK_w;
        case Key::A:
            return SDLK_a;
        case Key::S:
            return SDLK_s;
        case Key::D:
            return SDLK_d;
        case Key::Up:
            return SDLK_UP;
        case Key::Down:
            return SDLK_DOWN;
        case Key::Left:
            return SDLK_LEFT;
        case Key::Right:
            return SDLK_RIGHT;
        case Key::Escape:
            return SDLK_ESCAPE;
        case Key::Back:
            return SDLK_AC_BACK;
        case Key::Return:
            return SDLK_RETURN;
        case Key::F11:
            return SDLK_F11;
        case Key::Count:
            break;
    }
    return SDLK_UNKNOWN;
}

// Poll scales pointer positions by the window an event names, so pushed events need an id too. The
// last resort is id 1, which SDL gives to the first window it creates; 0 matches no window.
Uint32 FocusWindowId() {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    SDL_Window* window = sdl.GetKeyboardFocus();
    if (window == nullptr)
        window = sdl.GetMouseFocus();
    if (window == nullptr)
        window = sdl.GetWindowFromID(1);
    return window != nullptr ? sdl.GetWindowID(window) : 0;
}

// SDL copies the event into its queue, so callers may pass a local. A result of 0 means that an
// event filter dropped it, which is not logged as an error.
void Push(SDL_Event& e) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    if (sdl.PushEvent(&e) < 0)
        Log::Error(std::string("Input: event not queued: ") + sdl.GetError());
}

}  // namespace

void SdlInputSource::PushKey(Key key, bool down) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Zero-filling leaves `repeat` at 0, which Poll needs in order to take a key-down as a real
    // press.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = FocusWindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = KeycodeFor(key);
    e.key.keysym.scancode = sdl.GetScancodeFromKey(e.key.keysym.sym);
    Push(e);
}

void SdlInputSource::PushPointer(const Vector2& windowPoint, bool down) {
    const int windowX = static_cast<int>(std::lround(windowPoint.x));
    const int windowY = static_cast<int>(std::lround(windowPoint.y));
    // The zeroed `which` differs from SDL_TOUCH_MOUSEID, so Poll does not take these events for
    // copies of touches. Queued motion does not change what SDL_GetMouseState returns: it moves
    // the pointer but not the mouse-mode tilt.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = FocusWindowId();
    motion.motion.x = windowX;
    motion.motion.y = windowY;
    Push(motion);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = motion.motion.windowID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = windowX;
    e.button.y = windowY;
    Push(e);
}

void SdlInputSource::PushAppEvent(AppEvent event) {
    SDL_Event e{};
    // Quit is an event type of its own in SDL; the others share SDL_WINDOWEVENT and differ in its
    // sub-event, with Restored handled by the default case.
    if (event == AppEvent::Quit) {
        e.type = SDL_QUIT;
        Push(e);
        return;
    }
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = FocusWindowId();
    switch (event) {
        case AppEvent::FocusLost:
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case AppEvent::FocusGained:
            e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case AppEvent::Minimised:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        default:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
    }
    Push(e);
}

// Bypasses SDL's queue. Setting haveAccel makes Poll use this reading even with no sensor open,
// though only in sensor mode with the gyro on. The next reading of an open sensor is blended into
// it rather than replacing it.
void SdlInputSource::PushGravity(const Vector3& up) {
    accel[0] = up.x;
    accel[1] = up.y;
    accel[2] = up.z;
    haveAccel = true;
}

// With the default def the centre gives x = 0.2, y = 0, and the right edge (dx = 1) gives x = 0.2,
// y = 0.4, w = sqrt(1 - 0.04 - 0.16) = 0.894. Deriving w keeps the quaternion at unit length; the
// max keeps the root real if a large mouseRange takes x and y beyond that length.
Quaternion SdlInputSource::MouseTilt(float dx, float dy, const SdlInputSourceDef& def) {
    dx = std::clamp(dx, -1.0f, 1.0f);
    dy = std::clamp(dy, -1.0f, 1.0f);
    // Right of centre tips the right edge down; above centre tips the top edge away.
    const float qx = def.mouseRestX - dy * def.mouseRange;
    const float qy = dx * def.mouseRange;
    return {qx, qy, 0.0f, std::sqrt(std::max(0.0f, 1.0f - qx * qx - qy * qy))};
}

void SdlInputSource::CloseController::operator()(_SDL_GameController* c) const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    sdl.GameControllerClose(c);
}

void SdlInputSource::CloseSensor::operator()(_SDL_Sensor* s) const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    sdl.SensorClose(s);
}

// Gives back the subsystem reference that OpenHaptic took for the device it kept. The device is
// closed first, while its subsystem is still running.
void SdlInputSource::CloseHaptic::operator()(_SDL_Haptic* h) const {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    sdl.HapticClose(h);
    sdl.QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlInputSource::OpenHaptic() {
    if (hapticTried)
        return;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Set before the attempt, so that a failure is remembered too and later rumbles do not scan
    // the devices again.
    hapticTried = true;
    // Started only now: most desktops have no haptic device and never need the subsystem.
    if (sdl.InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int i = 0; i < sdl.NumHaptics(); ++i) {
        SDL_Haptic* device = sdl.HapticOpen(i);
        if (device == nullptr)
            continue;
        if (sdl.HapticRumbleSupported(device) == SDL_TRUE && sdl.HapticRumbleInit(device) == 0) {
            haptic.reset(device);
            return;
        }
        sdl.HapticClose(device);
    }
    // No device was kept, so no CloseHaptic will run to give back the reference taken above.
    sdl.QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlInputSource::Rumble(float strength, float realSeconds) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // A negative duration counts as 0; 0.25 seconds becomes 250 ms.
    const auto ms = static_cast<Uint32>(std::lround(std::max(0.0f, realSeconds) * 1000.0f));
    const float level = std::clamp(strength, 0.0f, 1.0f);
    if (controller) {
        // Full strength is the top of SDL's 16-bit motor range: a level of 0.5 gives
        // lround(32767.5) = 32768, sent to both motors.
        const auto motor = static_cast<Uint16>(std::lround(level * 65535.0f));
        if (sdl.GameControllerRumble(controller.get(), motor, motor, ms) == 0)
            return;
    }
    // Reached with no controller open, or when SDL reports that the open one could not rumble.
    OpenHaptic();
    if (haptic)
        sdl.HapticRumblePlay(haptic.get(), level, ms);
}

SdlInputSource::SdlInputSource(const SdlInputSourceDef& def) : def(def) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    if (sdl.InitSubSystem(subsystems) != 0) {
        Log::Error(std::string("Input: SDL input could not start: ") + sdl.GetError());
    }
    OpenController();
}

SdlInputSource::~SdlInputSource() {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Closed by hand because members are destroyed only after this body has run, which would close
    // the devices after their subsystems had been quit.
    controller.reset();
    sensor.reset();
    haptic.reset();
    sdl.QuitSubSystem(subsystems);
}

// An open controller is kept, so a second pad does not take over while the first is connected.
// Joysticks without a controller mapping are skipped, and a failed open leaves the pointer empty
// so that the search goes on.
void SdlInputSource::OpenController() {
    if (controller)
        return;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    for (int i = 0; i < sdl.NumJoysticks(); ++i) {
        if (!sdl.IsGameController(i))
            continue;
        controller.reset(sdl.GameControllerOpen(i));
        if (controller)
            return;
    }
}

// Takes the first accelerometer that opens. If none does, `sensor` stays empty and the next
// SetGyroEnabled(true) searches again.
void SdlInputSource::OpenSensor() {
    if (sensor)
        return;
    const SdlLibrary& sdl = SdlLibrary::Opened();
    for (int i = 0; i < sdl.NumSensors(); ++i) {
        if (sdl.SensorGetDeviceType(i) != SDL_SENSOR_ACCEL)
            continue;
        sensor.reset(sdl.SensorOpen(i));
        if (sensor)
            return;
    }
}

// The sensor is open only while the gyro is on in sensor mode. Clearing haveAccel makes the
// low-pass in Poll start from the next reading as it is, instead of easing in from an old pose; it
// also discards a pushed reading.
void SdlInputSource::SetGyroEnabled(bool enabled) {
    gyroOn = enabled;
    if (enabled && def.tilt == TiltMode::Sensor) {
        OpenSensor();
    } else {
        sensor.reset();
        haveAccel = false;
    }
}

void SdlInputSource::Poll(InputSnapshot& snapshot) {
    const SdlLibrary& sdl = SdlLibrary::Opened();
    // Presses and releases last for one poll. The pointer position is not cleared: it stays put
    // until an event moves it.
    snapshot.pressed.reset();
    snapshot.released.reset();
    snapshot.pointerPressed = false;
    snapshot.pointerReleased = false;
    // `owner` is the held set of the device that sent the event. Only a change from up to down
    // counts as a press, so a repeated down from the same device adds nothing.
    const auto press = [&](std::bitset<keyCount>& owner, Key key) {
        if (!owner[Bit(key)])
            snapshot.pressed.set(Bit(key));
        owner.set(Bit(key));
    };
    // A key-up for a key this device is not holding is ignored, for example when its key-down was
    // never seen.
    const auto release = [&](std::bitset<keyCount>& owner, Key key) {
        if (owner[Bit(key)])
            snapshot.released.set(Bit(key));
        owner.reset(Bit(key));
    };

    SDL_Event e;
    while (sdl.PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Report(AppEvent::Quit);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Report(AppEvent::Minimised);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Report(AppEvent::Restored);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Report(AppEvent::FocusLost);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Report(AppEvent::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Report(AppEvent::Minimised);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Report(AppEvent::Restored);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat != 0)
                    break;
                if (auto key = KeyFor(e.key.keysym.sym))
                    press(keyboardHeld, *key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyFor(e.key.keysym.sym))
                    release(keyboardHeld, *key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive as finger events too; the copies SDL makes as mouse events would
                // count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                mouseHeld = true;
                snapshot.pointerPressed = true;
                snapshot.pointerPosition =
                    WindowToScreen(e.button.windowID, e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                // A release is reported only for a press seen here, but the position follows the
                // event either way.
                if (mouseHeld)
                    snapshot.pointerReleased = true;
                mouseHeld = false;
                snapshot.pointerPosition =
                    WindowToScreen(e.button.windowID, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                // While a finger is down it alone steers the pointer; mouse motion would pull the
                // position away from it.
                if (e.motion.which == SDL_TOUCH_MOUSEID || activeFinger >= 0)
                    break;
                snapshot.pointerPosition =
                    WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
                // The first finger owns the pointer until it lifts. Others are ignored, and one
                // still down at that moment does not take over.
                if (activeFinger >= 0)
                    break;
                activeFinger = static_cast<long long>(e.tfinger.fingerId);
                snapshot.pointerPressed = true;
                // SDL gives finger positions as 0..1 fractions from the top-left, so no window
                // size is needed: y = 0.25 on a screen 800 high is 0.75 * 800 = 600 from the
                // bottom.
                snapshot.pointerPosition = {e.tfinger.x * Screen::Width(),
                                            (1.0f - e.tfinger.y) * Screen::Height()};
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (static_cast<long long>(e.tfinger.fingerId) != activeFinger)
                    break;
                snapshot.pointerPosition = {e.tfinger.x * Screen::Width(),
                                            (1.0f - e.tfinger.y) * Screen::Height()};
                if (e.type == SDL_FINGERUP) {
                    snapshot.pointerReleased = true;
                    activeFinger = -1;
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // The event's device index is not used: OpenController scans for itself, and does
                // nothing if a controller is already open.
                OpenController();
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // On removal `which` holds the joystick instance id, not a device index, so it is
                // compared with the open controller's id. Unplugging another pad changes nothing.
                if (controller && sdl.JoystickInstanceID(sdl.GameControllerGetJoystick(
                                      controller.get())) == e.cdevice.which) {
                    controller.reset();
                    // Keys the lost pad still held are let go here, or they would stay down with
                    // no device left to release them.
                    for (size_t i = 0; i < keyCount; ++i) {
                        if (padHeld[i])
                            release(padHeld, static_cast<Key>(i));
                    }
                    OpenController();
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto key = KeyFor(static_cast<SDL_GameControllerButton>(e.cbutton.button))) {
                    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                        press(padHeld, *key);
                    } else {
                        release(padHeld, *key);
                    }
                }
                break;
            default:
                break;
        }
    }

    // A key counts as released only once neither the keyboard nor the pad holds it.
    snapshot.held = keyboardHeld | padHeld;
    // Example: Space held on both devices and let go on the pad is still held, so its release is
    // removed here and reported when the keyboard lets go. A key tapped between two polls ends up
    // pressed and released, but not held.
    snapshot.released &= ~snapshot.held;
    snapshot.pointerHeld = mouseHeld || activeFinger >= 0;

    snapshot.stick = {};
    if (controller) {
        const float x =
            sdl.GameControllerGetAxis(controller.get(), SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        // SDL's stick y grows downward; the game's axes grow upward.
        const float y =
            -sdl.GameControllerGetAxis(controller.get(), SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        // The dead zone is measured on the distance from the centre, not per axis, so scaling both
        // axes alike keeps the stick's direction.
        const float travel = std::sqrt(x * x + y * y);
        if (travel > def.stickDeadZone) {
            // Rescale so that the stick reads from 0 just outside the dead zone up to 1.
            const float scale =
                std::min(1.0f, (travel - def.stickDeadZone) / (1.0f - def.stickDeadZone)) / travel;
            // With a dead zone of 0.2, a stick at (0.6, 0) has travel 0.6 and scale (0.4 / 0.8) /
            // 0.6, so it reads 0.5. Corners can have travel above 1, which the min above caps.
            snapshot.stick = {std::clamp(x * scale, -1.0f, 1.0f),
                              std::clamp(y * scale, -1.0f, 1.0f)};
        }
    }

    snapshot.attitude = Quaternion::Identity();
    // Mouse mode ignores gyroOn: the tilt follows the mouse even while the game has the gyro off.
    if (def.tilt == TiltMode::Mouse) {
        int mx = 0, my = 0, w = 0, h = 0;
        sdl.GetMouseState(&mx, &my);
        if (SDL_Window* window = sdl.GetMouseFocus())
            sdl.GetWindowSize(window, &w, &h);
        // Without a window under the mouse the size stays 0 and the attitude stays flat. In an
        // 800x600 window a mouse at (600, 150) gives dx = 200 / 400 = 0.5 and dy = 150 / 300 =
        // 0.5.
        if (w > 0 && h > 0) {
            snapshot.attitude =
                MouseTilt((mx - w * 0.5f) / (w * 0.5f), (h * 0.5f - my) / (h * 0.5f), def);
        }
    } else if (gyroOn) {
        float data[3] = {0.0f, 0.0f, 0.0f};
        if (sensor && sdl.SensorGetData(sensor.get(), data, 3) == 0) {
            // A light low-pass: the raw accelerometer jitters by a few percent.
            constexpr float follow = 0.25f;
            for (int i = 0; i < 3; ++i) {
                // The first reading is taken whole, since there is nothing to blend with. After
                // that each poll covers a quarter of the gap: from 0 toward 8 it goes 2, then 3.5.
                // The smoothing therefore depends on how often Poll runs.
                accel[i] = haveAccel ? accel[i] + (data[i] - accel[i]) * follow : data[i];
            }
            haveAccel = true;
        }
        // Also true for a pushed reading, or for the last one kept when the sensor gives no data
        // this time.
        if (haveAccel)
            snapshot.attitude = Tilt::AttitudeFromGravity({accel[0], accel[1], accel[2]});
    }
}

}  // namespace engine
