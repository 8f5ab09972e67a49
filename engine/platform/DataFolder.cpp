/*
 * Chooses the data folder from a process-wide override, then the environment, then the platform's
 * default, afresh on each call. Command-line arguments must be taken before the folder is first
 * asked for, because a path already handed out does not follow a later override.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <optional>

#include "engine/platform/DataFiles.h"
#include "engine/platform/Log.h"
#include "engine/platform/detail/PlatformPaths.h"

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

}  // namespace

std::string DataFolder::Resolve() {
    // This tests whether an override is set, not whether it has text: an empty one still wins
    // here, and Prepare then refuses it.
    if (Override())
        return *Override();
    if (std::string dir = Env("TILTSTREAK_DATA_DIR"); !dir.empty())
        return dir;
    return PlatformPaths::DefaultDataFolder();
}

std::string DataFolder::Path() {
    std::string dir = Resolve();
    std::string problem;
    if (!DataFiles::MakeFolder(dir, problem))
        Log::Error("data folder " + dir + " " + problem);
    // Unlike Prepare, this returns the path even when the folder could not be made.
    return dir;
}

std::string DataFolder::Prepare(std::string& problem) {
    const std::string dir = Resolve();
    if (dir.empty()) {
        problem = "data folder name is empty";
        return "";
    }
    if (!DataFiles::MakeFolder(dir, problem)) {
        problem = "data folder " + dir + " " + problem;
        return "";
    }
    return dir;
}

std::string DataFolder::LogFile(const std::string& folder) {
    return PlatformPaths::LogFile(folder);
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
            // The end is exclusive, so i + 2 removes the option and its value.
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
            return true;
        }
        if (args[i].starts_with(option + "=")) {
            // The option has 10 characters, so "--data-dir=/x" is cut at 11, leaving "/x".
            std::string dir = args[i].substr(option.size() + 1);
            if (dir.empty())
                return false;
            SetOverride(dir);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    // Finding no option counts as success.
    return true;
}

}  // namespace engine
