/*
 * Passes log lines to the host with a numeric level: 1 for errors, 2 for debug, 0 otherwise.
 */
#include "engine/platform/detail/LogOutput.h"

#include "engine/platform/portable/HostImports.h"

namespace engine {

void LogOutput::Line(LogLevel level, std::string_view message) {
    const int32_t code = level == LogLevel::Error ? 1 : level == LogLevel::Debug ? 2 : 0;
    host_log_line(code, message.data(), static_cast<int32_t>(message.size()));
}

}  // namespace engine
