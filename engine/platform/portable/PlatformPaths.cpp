#include "engine/platform/detail/PlatformPaths.h"

namespace engine {

std::string PlatformPaths::DefaultDataFolder() {
    return "/data";
}

std::vector<std::filesystem::path> PlatformPaths::ResourceRoots() {
    // The host preopens the bundle (Assets/, fonts/) as the root of the module's file system.
    return {std::filesystem::path("/")};
}

std::string PlatformPaths::LogFile(const std::string&) {
    // The data folder is a name for the host's storage; the host shows the lines.
    return {};
}

}  // namespace engine
