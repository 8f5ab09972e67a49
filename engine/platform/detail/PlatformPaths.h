#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Where this build keeps its things when nothing overrides it.
class PlatformPaths {
public:
    /// The per-user data folder: $XDG_DATA_HOME/tiltstreak or ~/.local/share/tiltstreak on the
    /// desktop; "/data", a name for the host's storage, in the portable build.
    static std::string DefaultDataFolder();
    /// Folders that may hold Assets/Resources, in search order: on the desktop the working
    /// directory, the executable's folder and the source tree the build came from; in the
    /// portable build the root of the bundle the host provides.
    static std::vector<std::filesystem::path> ResourceRoots();
    /// The log file of the data folder `folder`; empty where the log goes to the host alone.
    static std::string LogFile(const std::string& folder);
};

}  // namespace engine
