#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

/// A virtual X display for tests of the real game window. Xvfb picks a free display number
/// itself (-displayfd), so parallel tests never collide; the server stops with this object.
class XvfbServer {
public:
    /// Starts Xvfb with one screen of `width` x `height` pixels; Display() is empty when Xvfb is
    /// not installed or did not come up within a few seconds.
    XvfbServer(int width = 1280, int height = 1024);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// The DISPLAY value (":N"), or empty.
    const std::string& Display() const { return display; }
    /// Why the server is not there.
    const std::string& Problem() const { return problem; }

    /// Runs `program` with `args` on this display, its output to `logPath`; waits up to
    /// `timeoutSeconds` (real time), then kills it. Returns the exit code, -1 when killed or not
    /// started.
    int Run(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds,
            const std::string& logPath) const;

private:
    pid_t pid = -1;
    std::string display;
    std::string problem;
};

}  // namespace testing_support
