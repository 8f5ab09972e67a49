/*
 * Starts an Xvfb process, learns its display number through a pipe, and runs programs against that
 * display under a time limit. The constructor leaves either a display or a problem text, and Run
 * passes the display to its child through the environment. Both processes are waited for by
 * polling, and killed when they overstay.
 */
#include "support/XvfbServer.h"

#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testing_support {

namespace {

std::string FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets a trailing colon count as an empty entry: "/bin:" has size 5, start reaches 5,
    // and the current folder is tried.
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

// Waits for `pid` up to `seconds`; true with its status when it ended.
bool WaitFor(pid_t pid, double seconds, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG keeps the wait from blocking; a match also reaps the child, so its pid must not
        // be signalled afterwards.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    const std::string xvfb = FindInPath("Xvfb");
    if (xvfb.empty()) {
        problem = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        problem = "no pipe";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The write end stays open across exec under the same number, so Xvfb can be told it as text.
    const std::string fd = std::to_string(fds[1]);
    pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Without this close the parent would hold the pipe open itself, and an Xvfb that died early
    // would not show up as end of file.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        problem = "cannot start Xvfb";
        return;
    }
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    // The ten seconds apply to each byte, not the whole number; "99" and a newline give ":99".
    while (poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        problem = "Xvfb did not come up";
        return;
    }
    display = ":" + number;
}

XvfbServer::~XvfbServer() {
    // Signalling pid -1 would reach every process the user may signal, so a server that never
    // started must stop here.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    if (!WaitFor(pid, 5.0, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

int XvfbServer::Run(const std::string& program, const std::vector<std::string>& args,
                    double timeoutSeconds, const std::string& logPath) const {
    const pid_t child = fork();
    if (child == 0) {
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        // The environment is changed after the fork, so the test process keeps its own.
        setenv("DISPLAY", display.c_str(), 1);
        // No sound card on test machines: OpenAL's null output keeps the log quiet.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The window's system libraries (X11, D-Bus, drivers) keep allocations until exit; the
        // game's own leaks are checked by the in-process suites.
        const char* asan = getenv("ASAN_OPTIONS");
        // Existing options are kept in front: "a=1" becomes "a=1:detect_leaks=0".
        const std::string asanOptions =
            (asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : std::string()) +
            "detect_leaks=0";
        setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when exec fails; the caller then sees exit code 127.
        _exit(127);
    }
    if (child < 0)
        return -1;
    int status = 0;
    if (!WaitFor(child, timeoutSeconds, status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }
    // A program ended by a signal has no exit code and gives -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
