/*
 * Writes text to an optional on-screen label and publishes the latest manager created; without a
 * label, both writing methods do nothing.
 */
#include "game/persistence/DebugManager.h"

#include "engine/ui/Text.h"

namespace tiltstreak {

void DebugManager::OnCreate() {
    Instance = this;
}

void DebugManager::AddLog(const std::string& debug) {
    if (debugText)
        debugText->SetText(debugText->GetText() + "\n" + debug);
}

void DebugManager::Log(const std::string& debug) {
    if (debugText)
        debugText->SetText(debug);
}

}  // namespace tiltstreak
