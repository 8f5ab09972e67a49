#include "engine/platform/Log.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/platform/LogCapture.h"

namespace engine {

namespace {
struct LogState {
    bool toStderr = true;
    std::ofstream file;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                     static_cast<int>(message.size()), message.data());
    }
    if (state.file.is_open()) {
        state.file << (level == LogLevel::Error ? "E " : "I ") << message << '\n';
        state.file.flush();
    }
    for (LogCapture* capture : state.captures) {
        capture->lines.push_back({level, std::string(message)});
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& state = State();
    state.file.close();
    state.file.open(path, std::ios::app);
}

void Log::CloseFile() {
    State().file.close();
}

void Log::SetStderr(bool enabled) {
    State().toStderr = enabled;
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
