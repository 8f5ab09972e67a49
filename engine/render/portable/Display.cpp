// The portable build's display: the host's canvas (HostRenderBackend), as big as the host says.

#include "engine/render/Display.h"

#include "engine/render/portable/HostRenderBackend.h"

namespace engine {

std::unique_ptr<Display> Display::Open(const DisplayDef& def, std::string&) {
    return std::make_unique<HostRenderBackend>(def.width, def.height);
}

}  // namespace engine
