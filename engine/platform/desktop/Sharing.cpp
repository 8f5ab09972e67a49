#include "engine/platform/Sharing.h"

#include "engine/platform/Log.h"
#include "engine/platform/desktop/SdlLibrary.h"

namespace engine {

bool Sharing::Share(const std::string& text) {
    const char* error = nullptr;
    const SdlLibrary* sdl = SdlLibrary::Open(error);
    // The clipboard belongs to the window's video subsystem: a headless run has none.
    if (sdl != nullptr && sdl->SetClipboardText(text.c_str()) == 0)
        return true;
    Log::Error("Share: no clipboard took the text: " +
               std::string(sdl != nullptr ? sdl->GetError() : error));
    return false;
}

}  // namespace engine
