#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> dir;
    return dir;
}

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
    return ".";
}

}  // namespace

std::string DataFolder::Resolve() {
    if (Override())
        return *Override();
    if (std::string dir = Env("TILTSTREAK_DATA_DIR"); !dir.empty())
        return dir;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return (std::filesystem::path(xdg) / "tiltstreak").string();
    }
    return (std::filesystem::path(HomeFolder()) / ".local" / "share" / "tiltstreak").string();
}

std::string DataFolder::Path() {
    std::string dir = Resolve();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        Log::Error("data folder " + dir + " cannot be created: " + ec.message());
    return dir;
}

std::string DataFolder::Prepare(std::string& problem) {
    const std::string dir = Resolve();
    if (dir.empty()) {
        problem = "data folder name is empty";
        return "";
    }
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        problem = "data folder " + dir + " is not a folder";
        return "";
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        problem = "data folder " + dir + " cannot be made: " + ec.message();
        return "";
    }
    return dir;
}

void DataFolder::SetOverride(const std::string& dir) {
    Override() = dir;
}

void DataFolder::ClearOverride() {
    Override().reset();
}

bool DataFolder::TakeArgument(std::vector<std::string>& args) {
    const std::string option = "--data-dir";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == option) {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return false;
            SetOverride(args[i + 1]);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
            return true;
        }
        if (args[i].starts_with(option + "=")) {
            std::string dir = args[i].substr(option.size() + 1);
            if (dir.empty())
                return false;
            SetOverride(dir);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return true;
}

}  // namespace engine
