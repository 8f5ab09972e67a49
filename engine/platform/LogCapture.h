#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

/// Collects every log line written while it lives (a sink for tests).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    /// Lines equal to `text`.
    size_t Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// Lines that contain `fragment`.
    size_t CountContaining(std::string_view fragment) const;
    size_t ErrorCount() const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<Line> lines;
};

}  // namespace engine
