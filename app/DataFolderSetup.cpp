/*
 * Wraps the preparation of the data folder for two kinds of caller. In both, an empty path is the
 * failure signal and the problem text says why.
 */
#include "app/DataFolderSetup.h"

#include <cstdio>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace tiltstreak {

bool OpenDataFolder() {
    std::string problem;
    const std::string dataFolder = engine::DataFolder::Prepare(problem);
    if (dataFolder.empty()) {
        std::fprintf(stderr, "tiltstreak: %s\n", problem.c_str());
        return false;
    }
    // An empty log name only skips the log file; settings still open and the start still succeeds.
    if (const std::string log = engine::DataFolder::LogFile(dataFolder); !log.empty())
        engine::Log::OpenFile(log);
    engine::Settings::Open(dataFolder);
    return true;
}

std::string ToolDataFolder(std::ostream& err) {
    std::string problem;
    const std::string dataFolder = engine::DataFolder::Prepare(problem);
    if (dataFolder.empty())
        err << problem << '\n';
    return dataFolder;
}

}  // namespace tiltstreak
