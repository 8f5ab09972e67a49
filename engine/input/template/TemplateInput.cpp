// The template port's input point (engine/input/detail/Port.h): a port reads the device the
// player holds here, a class that implements DeviceInput. This stub has none, so it runs
// headless only, steered by scripts and bots.

#include "engine/input/detail/Port.h"

namespace engine {

std::unique_ptr<DeviceInput> DeviceInput::Open(const DeviceInputDef&) {
    return nullptr;
}

}  // namespace engine
