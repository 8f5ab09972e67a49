#include "engine/platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/platform/detail/LogOutput.h"

namespace engine {

namespace {

// Bytes of one line in the file; a longer message is cut to this.
constexpr size_t maxFileLine = Log::maxFileBytes / 16;

struct LogState {
    bool toStderr = true;
    bool debug = false;
    std::string path;
    int file = -1;
    // Bytes in the file now.
    size_t fileBytes = 0;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

void CloseDescriptor(LogState& state) {
    if (state.file >= 0)
        ::close(state.file);
    state.file = -1;
}

// Opens `state.path` for appending. Returns why no file could be opened, or nothing.
std::string OpenDescriptor(LogState& state) {
    CloseDescriptor(state);
    struct stat info {};
    if (::stat(state.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return "is not a regular file";
    // Without O_NONBLOCK, opening a FIFO for writing waits for a reader that may never come.
    const int fd = ::open(state.path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0)
        return std::string("cannot be opened: ") + std::strerror(errno);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "is not a regular file";
    }
    state.file = fd;
    state.fileBytes = static_cast<size_t>(info.st_size);
    return "";
}

// Moves the full file to "<path>.1", replacing the older one, and starts a fresh file.
std::string Rotate(LogState& state) {
    CloseDescriptor(state);
    const std::string older = state.path + ".1";
    if (std::rename(state.path.c_str(), older.c_str()) != 0)
        return "is full and cannot be renamed to " + older + ": " + std::strerror(errno);
    return OpenDescriptor(state);
}

void WriteToFile(LogState& state, LogLevel level, std::string_view message) {
    std::string line = level == LogLevel::Error ? "E " : level == LogLevel::Debug ? "D " : "I ";
    line += message.size() <= maxFileLine ? std::string(message)
                                          : Log::Shortened(message, maxFileLine - 64);
    line += '\n';
    // The line goes to a fresh file when it would not fit, so no line is split between the two.
    if (state.fileBytes > 0 && state.fileBytes + line.size() > Log::maxFileBytes) {
        if (const std::string problem = Rotate(state); !problem.empty()) {
            // Not through the log: that would come straight back here.
            std::fprintf(stderr, "error: log file %s %s; lines go to the console only\n",
                         state.path.c_str(), problem.c_str());
            return;
        }
    }
    size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(state.file, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    state.fileBytes += written;
}

}  // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level == LogLevel::Debug && !state.debug)
        return;
    if (state.toStderr)
        LogOutput::Line(level, message);
    if (state.file >= 0)
        WriteToFile(state, level, message);
    for (LogCapture* capture : state.captures) {
        capture->lines.push_back({level, std::string(message)});
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& state = State();
    state.path = path;
    std::string problem = OpenDescriptor(state);
    if (problem.empty() && state.fileBytes >= maxFileBytes)
        problem = Rotate(state);
    if (!problem.empty())
        Error("log file " + path + " " + problem + "; lines go to the console only");
}

void Log::CloseFile() {
    CloseDescriptor(State());
}

void Log::SetStderr(bool enabled) {
    State().toStderr = enabled;
}

void Log::SetDebug(bool enabled) {
    State().debug = enabled;
}

std::string Log::Shortened(std::string_view text, size_t keep) {
    if (text.size() <= keep)
        return std::string(text);
    size_t cut = keep;
    // UTF-8 continuation bytes are 10xxxxxx; back up to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    std::erase(captures, this);
}

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const Line& line : lines)
        n += line.text == text ? 1 : 0;
    return n;
}

size_t LogCapture::CountContaining(std::string_view fragment) const {
    size_t n = 0;
    for (const Line& line : lines)
        n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

size_t LogCapture::ErrorCount() const {
    size_t n = 0;
    for (const Line& line : lines)
        n += line.level == LogLevel::Error ? 1 : 0;
    return n;
}

}  // namespace engine
