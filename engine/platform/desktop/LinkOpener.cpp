#include "engine/platform/Links.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

Links::Recording*& ActiveRecording() {
    static Links::Recording* recording = nullptr;
    return recording;
}

// Runs in the forked launcher: start the opener in a grandchild (so nobody has to reap it) and
// report an exec failure through `errorPipe`, whose write end closes on a successful exec.
[[noreturn]] void LaunchDetached(const std::string& url, int errorPipe) {
    pid_t opener = fork();
    if (opener == 0) {
        setsid();
        int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
        }
        // The url is a single argument: no shell ever sees it.
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        execvp(argv[0], argv);
        int error = errno;
        ssize_t written = write(errorPipe, &error, sizeof error);
        (void)written;
        _exit(127);
    }
    if (opener < 0) {
        int error = errno;
        ssize_t written = write(errorPipe, &error, sizeof error);
        (void)written;
    }
    _exit(0);
}

}  // namespace

Links::Recording::Recording() {
    ActiveRecording() = this;
}

Links::Recording::~Recording() {
    if (ActiveRecording() == this)
        ActiveRecording() = nullptr;
}

bool Links::Open(const std::string& url) {
    // A url starting with '-' would reach the opener as an option.
    if (url.empty() || url.front() == '-' || url.find('\0') != std::string::npos) {
        Log::Error("link refused: '" + url + "'");
        return false;
    }
    if (Recording* recording = ActiveRecording()) {
        recording->urls.push_back(url);
        return true;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        Log::Error(std::string("cannot open link ") + url + ": " + std::strerror(errno));
        return false;
    }
    pid_t launcher = fork();
    if (launcher == 0) {
        close(pipeEnds[0]);
        LaunchDetached(url, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    if (launcher < 0) {
        int error = errno;
        close(pipeEnds[0]);
        Log::Error("cannot open link " + url + ": " + std::strerror(error));
        return false;
    }
    waitpid(launcher, nullptr, 0);
    // Returns as soon as the opener has been exec'd (end of file) or has failed (its errno).
    int error = 0;
    ssize_t got;
    do {
        got = read(pipeEnds[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(pipeEnds[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        Log::Error("cannot open link " + url + ": xdg-open: " + std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace engine
