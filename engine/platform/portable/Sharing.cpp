/*
 * Hands text to the host's share call as pointer and length; a zero answer is logged and returned
 * as false.
 */
#include "engine/platform/Sharing.h"

#include "engine/platform/Log.h"
#include "engine/platform/portable/HostImports.h"

namespace engine {

bool Sharing::Share(const std::string& text) {
    if (host_share_text(text.data(), static_cast<int32_t>(text.size())) != 0)
        return true;
    Log::Error("Share: the host took no text to share");
    return false;
}

}  // namespace engine
