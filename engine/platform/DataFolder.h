#pragma once

#include <string>
#include <vector>

namespace engine {

/// The per-user folder that holds the settings store, the log and the save file. Chosen in this
/// order: `--data-dir DIR`, the TILTSTREAK_DATA_DIR variable, $XDG_DATA_HOME/tiltstreak,
/// ~/.local/share/tiltstreak. In the portable build it names the host's storage ("/data" unless
/// overridden) rather than a folder.
class DataFolder {
public:
    /// The folder's path, created (with its parents) when missing; a failure is logged.
    static std::string Path();
    /// The folder's path without touching the file system.
    static std::string Resolve();
    /// The folder's path, created (with its parents) when missing; empty, with `problem` saying
    /// why, when no folder can be used there: the path is empty, names a file, or cannot be made.
    /// A folder the game may only read is usable: what it holds is shown and not changed.
    static std::string Prepare(std::string& problem);

    /// The log file in `folder` (its log.txt); empty in the portable build, whose log lines go to
    /// the host.
    static std::string LogFile(const std::string& folder);

    /// Uses `dir` in place of the environment's choice (what `--data-dir` does).
    static void SetOverride(const std::string& dir);
    static void ClearOverride();

    /// Takes `--data-dir DIR` or `--data-dir=DIR` out of `args` (anywhere in the list) and applies
    /// it as the override. False, with `args` unchanged, when the option has no value.
    static bool TakeArgument(std::vector<std::string>& args);
};

}  // namespace engine
