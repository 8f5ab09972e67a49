/*
 * Carries the game's gyro and rumble requests out to the input source, then polls it and latches
 * the result as the frame's input.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

InputSystem::InputSystem() : InputSystem(std::make_unique<ScriptedInput>()) {}

InputSystem::InputSystem(std::unique_ptr<InputSource> source) : source(std::move(source)) {
    Input::Reset();
}

InputSystem::~InputSystem() {
    Input::Reset();
}

void InputSystem::BeginFrame() {
    // Forwarded only on a change, and before the poll, so this frame's poll already runs with the
    // new setting.
    if (Input::GyroEnabled() != gyroForwarded) {
        gyroForwarded = Input::GyroEnabled();
        source->SetGyroEnabled(gyroForwarded);
    }
    if (const auto rumble = Input::TakeRumble())
        source->Rumble(rumble->first, rumble->second);
    source->Poll(snapshot);
    Input::Latch(snapshot);
}

}  // namespace engine
