#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace testing_support {

/// Runs the built program with `args` (shell words) in a new process, after `prefix` (an
/// environment, a time limit; may be empty); returns its exit code and standard output, with
/// standard error too when `withStderr`.
inline std::pair<int, std::string> RunBinaryAfter(const std::string& prefix, const std::string& args,
                                                  bool withStderr = false) {
    const std::string command = prefix + " '" + TILTSTREAK_BINARY + "' " + args +
                                (withStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, ""};
    std::string out;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

/// Runs the built program with `args` (shell words) in a new process; returns its exit code and
/// standard output, with standard error too when `withStderr`.
inline std::pair<int, std::string> RunBinary(const std::string& args, bool withStderr = false) {
    return RunBinaryAfter("", args, withStderr);
}

}  // namespace testing_support
