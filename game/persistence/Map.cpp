/*
 * Decides its object's visibility once, at creation; later changes of the setting go unnoticed
 * here.
 */
#include "game/persistence/Map.h"

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

void Map::OnCreate() {
    Object().SetActive(engine::Settings::Current().GetString(keys::map, keys::mapDefault) == name);
}

}  // namespace tiltstreak
