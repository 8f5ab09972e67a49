/*
 * Holds one frame's input in statics that the query methods read. Latch replaces that state at the
 * start of a frame, so answers stay the same until the next latch, apart from the pointer being
 * consumed or the sensor being switched. Rumble goes the other way: it is stored here until
 * TakeRumble collects it.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

// This frame's input. Everything runs on the frame thread, so plain statics serve.
InputSnapshot frame;
bool gyroEnabled = false;
bool pointerConsumed = false;
std::optional<std::pair<float, float>> pendingRumble;
InputTap* tap = nullptr;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

// Opposite directions cancel: Left and D held together give 0.
float KeyAxis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    const bool neg = frame.held[Bit(negative)] || frame.held[Bit(negativeAlt)];
    const bool pos = frame.held[Bit(positive)] || frame.held[Bit(positiveAlt)];
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

}  // namespace

bool Input::GetKeyDown(Key key) {
    // Count is one past the last valid bit, and the bitset's index operator does no range check.
    return key != Key::Count && frame.pressed[Bit(key)];
}

bool Input::GetKey(Key key) {
    return key != Key::Count && (frame.held[Bit(key)] || frame.pressed[Bit(key)]);
}

bool Input::GetKeyUp(Key key) {
    return key != Key::Count && frame.released[Bit(key)];
}

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") {
        // The clamp matters when both sources push the same way: Right plus a stick at 0.6 gives
        // 1, while Left plus 0.25 gives -0.75.
        return std::clamp(KeyAxis(Key::Left, Key::A, Key::Right, Key::D) + frame.stick.x, -1.0f,
                          1.0f);
    }
    if (name == "Vertical") {
        return std::clamp(KeyAxis(Key::Down, Key::S, Key::Up, Key::W) + frame.stick.y, -1.0f, 1.0f);
    }
    return 0.0f;
}

void Input::EnableGyro(bool enabled) {
    gyroEnabled = enabled;
}

bool Input::GyroEnabled() {
    return gyroEnabled;
}

Quaternion Input::GyroAttitude() {
    return gyroEnabled ? frame.attitude : Quaternion::Identity();
}

bool Input::GetPointerDown() {
    return !pointerConsumed && frame.pointerPressed;
}

bool Input::GetPointer() {
    return !pointerConsumed && (frame.pointerHeld || frame.pointerPressed);
}

bool Input::GetPointerUp() {
    return !pointerConsumed && frame.pointerReleased;
}

Vector2 Input::PointerPosition() {
    return frame.pointerPosition;
}

void Input::ConsumePointer() {
    pointerConsumed = true;
}

void Input::Rumble(float strength, float realSeconds) {
    // A later request replaces one not yet taken; the two are not combined.
    pendingRumble = std::pair{std::clamp(strength, 0.0f, 1.0f), std::max(0.0f, realSeconds)};
}

std::optional<std::pair<float, float>> Input::TakeRumble() {
    return std::exchange(pendingRumble, std::nullopt);
}

void Input::Latch(const InputSnapshot& snapshot) {
    // A copy, so neither the key merging below nor the tap alters the caller's snapshot.
    frame = snapshot;
    pointerConsumed = false;
    // Games treat the phone's Back button and Escape as one key.
    constexpr size_t escape = static_cast<size_t>(Key::Escape);
    constexpr size_t back = static_cast<size_t>(Key::Back);
    for (auto* bits : {&frame.held, &frame.pressed, &frame.released}) {
        // Computed before either bit is written, so both keys end up with the same value.
        const bool either = (*bits)[escape] || (*bits)[back];
        bits->set(escape, either);
        bits->set(back, either);
    }
    // Runs last, so the tap sees the merged keys and its changes are what the game reads.
    if (tap != nullptr)
        tap->Latched(frame);
}

void Input::SetTap(InputTap* newTap) {
    tap = newTap;
}

// The tap stays installed across a reset.
void Input::Reset() {
    frame = InputSnapshot{};
    gyroEnabled = false;
    pointerConsumed = false;
    pendingRumble.reset();
}

}  // namespace engine
