// The portable build's device input: what the host pushes (HostInputSource).

#include "engine/input/DeviceInput.h"

#include "engine/input/portable/HostInputSource.h"

namespace engine {

std::unique_ptr<DeviceInput> DeviceInput::Open(const DeviceInputDef&) {
    return std::make_unique<HostInputSource>();
}

}  // namespace engine
