/*
 * Picks the visible map among the object's children once, at creation, by comparing names with the
 * stored setting.
 */
#include "game/persistence/MapManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

void MapManager::OnCreate() {
    const std::string stored = engine::Settings::Current().GetString(keys::map, keys::mapDefault);
    for (engine::SceneObject* child : Object().Children()) {
        std::string lower = child->Name();
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // Only the child's name is lowered, so a stored value containing a capital matches no
        // child and hides them all.
        child->SetActive(lower == stored);
    }
}

}  // namespace tiltstreak
