#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

/// The game's log: info and error lines go to stderr, to `log.txt` in the data folder once it is
/// opened, and to every live `LogCapture`.
class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Appends every later line to the file at `path` (the data folder's log.txt).
    static void OpenFile(const std::string& path);
    static void CloseFile();
    /// Lines to stderr are on by default; tests and tools may turn them off.
    static void SetStderr(bool enabled);
};

}  // namespace engine
