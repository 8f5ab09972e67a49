/*
 * Builds the paths for game data, the log and resource lookup from the environment, the password
 * database and the running process, without creating or checking any folder.
 */
#include "engine/platform/detail/PlatformPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/platform/BuildStrings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give an empty string, so callers need one test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    // Last resort: the data folder then becomes ./.local/share/tiltstreak, relative to the working
    // directory.
    return ".";
}

}  // namespace

std::string PlatformPaths::DefaultDataFolder() {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return (fs::path(xdg) / "tiltstreak").string();
    }
    return (fs::path(HomeFolder()) / ".local" / "share" / "tiltstreak").string();
}

std::vector<fs::path> PlatformPaths::ResourceRoots() {
    std::vector<fs::path> roots;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec)
        roots.push_back(cwd);
    // Success clears `ec`, so an earlier failure to get the working directory does not lose this
    // root.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        roots.push_back(exe.parent_path());
    // Added unconditionally, so the list is never empty.
    roots.emplace_back(BuildStrings::sourceDir);
    return roots;
}

std::string PlatformPaths::LogFile(const std::string& folder) {
    return folder + "/log.txt";
}

}  // namespace engine
