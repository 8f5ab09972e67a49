/*
 * Builds one snapshot per poll from two sources: the window fills it first, then the bot's
 * steering replaces the stick and the attitude.
 */
#include "app/desktop/AttractInput.h"

#include "engine/core/World.h"

namespace tiltstreak {

AttractInput::AttractInput(std::unique_ptr<engine::SdlInputSource> window, std::unique_ptr<Bot> bot)
    : window(std::move(window)), bot(std::move(bot)) {}

void AttractInput::Poll(engine::InputSnapshot& snapshot) {
    window->Poll(snapshot);
    if (engine::World* world = engine::World::Current())
        bot->Update(*world, steering);
    // Steering is polled into a copy, so its other fields never overwrite the window's events.
    engine::InputSnapshot steered = snapshot;
    steering.Poll(steered);
    snapshot.stick = steered.stick;
    snapshot.attitude = steered.attitude;
}

void AttractInput::SetGyroEnabled(bool enabled) {
    window->SetGyroEnabled(enabled);
    steering.SetGyroEnabled(enabled);
}

}  // namespace tiltstreak
