#pragma once

#include <string_view>

#include "engine/platform/Log.h"

namespace engine {

/// Where log lines go beside the log file and the captures: stderr on the desktop, the host's log
/// in the portable build.
class LogOutput {
public:
    static void Line(LogLevel level, std::string_view message);
};

}  // namespace engine
