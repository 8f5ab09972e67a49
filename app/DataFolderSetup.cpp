#include "app/DataFolderSetup.h"

#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace tiltstreak {

void OpenDataFolder() {
    const std::string dataFolder = engine::DataFolder::Path();
    engine::Log::OpenFile(dataFolder + "/log.txt");
    engine::Settings::Open(dataFolder);
}

}  // namespace tiltstreak
