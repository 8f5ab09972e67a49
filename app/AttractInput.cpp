/*
 * Polls the device first, then lays the bot's stick and attitude over its snapshot, so the other
 * fields keep what the device wrote.
 */
#include "app/AttractInput.h"

#include "engine/core/World.h"

namespace tiltstreak {

AttractInput::AttractInput(std::unique_ptr<engine::DeviceInput> device, std::unique_ptr<Bot> bot)
    : device(std::move(device)), bot(std::move(bot)) {}

void AttractInput::Poll(engine::InputSnapshot& snapshot) {
    device->Poll(snapshot);
    if (engine::World* world = engine::World::Current())
        bot->Update(*world, steering);
    // Steering polls into a copy, so other fields it may write stay out of the caller's snapshot.
    engine::InputSnapshot steered = snapshot;
    steering.Poll(steered);
    snapshot.stick = steered.stick;
    snapshot.attitude = steered.attitude;
}

void AttractInput::SetGyroEnabled(bool enabled) {
    device->SetGyroEnabled(enabled);
    steering.SetGyroEnabled(enabled);
}

}  // namespace tiltstreak
