// The desktop's display: the game window (SdlWindowBackend).

#include "engine/render/Display.h"

#include "engine/render/desktop/SdlWindowBackend.h"

namespace engine {

std::unique_ptr<Display> Display::Open(const DisplayDef& def, std::string& error) {
    return SdlWindowBackend::Make(def, error);
}

}  // namespace engine
