#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

/// The game's log: info and error lines go to stderr (the host's log in the portable build), to
/// `log.txt` in the data folder once it is opened, and to every live `LogCapture`. Debug lines,
/// which a busy run writes many of, go the same way only while switched on.
class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    /// Debug lines are off until switched on (`--debug-log`; tests).
    static void SetDebug(bool enabled);

    /// Bytes a log file may hold; a full one becomes `<path>.1` (replacing the older one) and a
    /// fresh file starts, so the log never takes more than about twice this on disk.
    static constexpr size_t maxFileBytes = size_t{1} << 20;

    /// Appends every later line to the file at `path` (the data folder's log.txt). Only a regular
    /// file is written; anything else in its place is reported and lines go elsewhere only.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    /// Lines to stderr (or the host) are on by default; tests and tools may turn them off.
    static void SetStderr(bool enabled);

    /// `text` as it stands when it has at most `keep` bytes; otherwise its first `keep` bytes (cut
    /// before a character, never inside one) followed by "... (N bytes)", so that a huge text read
    /// from a file gives a line that is still worth reading.
    static std::string Shortened(std::string_view text, size_t keep = 200);
};

}  // namespace engine
