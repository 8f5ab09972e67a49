// The desktop's device input: the window's SDL events (SdlInputSource).

#include "engine/input/DeviceInput.h"

#include "engine/input/desktop/SdlInputSource.h"

namespace engine {

std::unique_ptr<DeviceInput> DeviceInput::Open(const DeviceInputDef& def) {
    SdlInputSourceDef sdlDef;
    if (def.mouseTilts)
        sdlDef.tilt = TiltMode::Mouse;
    return std::make_unique<SdlInputSource>(sdlDef);
}

}  // namespace engine
