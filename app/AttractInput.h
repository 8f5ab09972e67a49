#pragma once

#include <memory>

#include "devtools/Bots.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/ScriptedInput.h"

namespace tiltstreak {

/// The device's input with a bot at the wheel (attract mode): the device's own events still
/// arrive (closing, keys, the mouse on buttons), while the bot steers the stick and the tilt.
class AttractInput : public engine::InputSource {
public:
    AttractInput(std::unique_ptr<engine::DeviceInput> device, std::unique_ptr<Bot> bot);

    void Poll(engine::InputSnapshot& snapshot) override;
    void SetGyroEnabled(bool enabled) override;

private:
    std::unique_ptr<engine::DeviceInput> device;
    std::unique_ptr<Bot> bot;
    engine::ScriptedInput steering;
};

}  // namespace tiltstreak
