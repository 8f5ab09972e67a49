/*
 * Prints a message to standard error after its level's prefix, passing the length explicitly
 * because a string_view need not end in a null.
 */
#include "engine/platform/detail/LogOutput.h"

#include <cstdio>

namespace engine {

void LogOutput::Line(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n",
                 level == LogLevel::Error   ? "error: "
                 : level == LogLevel::Debug ? "debug: "
                                            : "",
                 static_cast<int>(message.size()), message.data());
}

}  // namespace engine
