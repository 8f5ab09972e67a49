#include "game/persistence/Map.h"

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

void Map::OnCreate() {
    Object().SetActive(engine::Settings::Current().GetString(keys::Map, keys::MapDefault) == name);
}

}  // namespace tiltstreak
