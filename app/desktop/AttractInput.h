#pragma once

#include <memory>

#include "devtools/Bots.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/desktop/SdlInputSource.h"

namespace tiltstreak {

/// The window's input with a bot at the wheel (attract mode): the window's own events still
/// arrive (closing, keys, the mouse on buttons), while the bot steers the stick and the tilt.
class AttractInput : public engine::InputSource {
public:
    AttractInput(std::unique_ptr<engine::SdlInputSource> window, std::unique_ptr<Bot> bot);

    engine::SdlInputSource& Window() const { return *window; }

    void Poll(engine::InputSnapshot& snapshot) override;
    void SetGyroEnabled(bool enabled) override;

private:
    std::unique_ptr<engine::SdlInputSource> window;
    std::unique_ptr<Bot> bot;
    engine::ScriptedInput steering;
};

}  // namespace tiltstreak
