#include "engine/platform/detail/LinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// A browser that the opener starts keeps the opener running for as long as it runs; an opener
// that has neither given up nor finished by then has handed the link on.
constexpr auto watchFor = std::chrono::seconds(10);

// Launchers live as long as their opener; each is reaped once it has ended.
std::vector<pid_t>& Launchers() {
    static std::vector<pid_t> launchers;
    return launchers;
}

void ReapLaunchers() {
    std::erase_if(Launchers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Runs in the forked launcher: starts the opener in a grandchild, reports an exec failure through
// `execPipe` (whose write end closes on a successful exec), then waits for the opener and reports
// its exit status through `statusPipe`.
[[noreturn]] void Launch(const std::string& url, int execPipe, int statusPipe) {
    pid_t opener = fork();
    if (opener == 0) {
        close(statusPipe);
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
        ssize_t written = write(execPipe, &error, sizeof error);
        (void)written;
        _exit(127);
    }
    if (opener < 0) {
        int error = errno;
        ssize_t written = write(execPipe, &error, sizeof error);
        (void)written;
        _exit(0);
    }
    close(execPipe);
    int status = 0;
    while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
    }
    ssize_t written = write(statusPipe, &status, sizeof status);
    (void)written;
    _exit(0);
}

using Outcome = Links::Attempt::State::Outcome;

// An opener that has started: its launcher reports the exit status through `statusFd`.
struct PendingOpen : Links::Attempt::State {
    PendingOpen() : State(Outcome::Pending) {}
    ~PendingOpen() override {
        if (statusFd >= 0)
            close(statusFd);
    }

    // Reads what the launcher has said, if anything, without waiting.
    void Update() override {
        if (outcome != Outcome::Pending)
            return;
        int status = 0;
        const ssize_t got = read(statusFd, &status, sizeof status);
        if (got == static_cast<ssize_t>(sizeof status)) {
            const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            outcome = opened ? Outcome::Opened : Outcome::Failed;
            if (!opened) {
                Log::Error("cannot open link " + url + ": xdg-open gave up" +
                           (WIFEXITED(status)
                                ? " (exit " + std::to_string(WEXITSTATUS(status)) + ")"
                                : std::string()));
            }
        } else {
            // Nothing to read yet is still pending; an end without a word, or a launcher busy
            // past the watch, is a link handed on.
            const bool nothingYet = got < 0 && (errno == EAGAIN || errno == EINTR);
            if (!nothingYet || Clock::now() >= watchUntil)
                outcome = Outcome::Opened;
        }
        if (outcome != Outcome::Pending) {
            close(statusFd);
            statusFd = -1;
        }
        ReapLaunchers();
    }

    std::string url;
    int statusFd = -1;
    Clock::time_point watchUntil;
};

}  // namespace

std::shared_ptr<Links::Attempt::State> LinkOpener::Start(const std::string& url) {
    const auto failed = [] { return std::make_shared<Links::Attempt::State>(Outcome::Failed); };
    ReapLaunchers();
    int execPipe[2];
    int statusPipe[2];
    if (pipe2(execPipe, O_CLOEXEC) != 0) {
        Log::Error(std::string("cannot open link ") + url + ": " + std::strerror(errno));
        return failed();
    }
    if (pipe2(statusPipe, O_CLOEXEC) != 0) {
        Log::Error(std::string("cannot open link ") + url + ": " + std::strerror(errno));
        close(execPipe[0]);
        close(execPipe[1]);
        return failed();
    }
    pid_t launcher = fork();
    if (launcher == 0) {
        close(execPipe[0]);
        close(statusPipe[0]);
        Launch(url, execPipe[1], statusPipe[1]);
    }
    close(execPipe[1]);
    close(statusPipe[1]);
    if (launcher < 0) {
        int error = errno;
        close(execPipe[0]);
        close(statusPipe[0]);
        Log::Error("cannot open link " + url + ": " + std::strerror(error));
        return failed();
    }
    Launchers().push_back(launcher);
    // Returns as soon as the opener has been exec'd (end of file) or has failed (its errno).
    int error = 0;
    ssize_t got;
    do {
        got = read(execPipe[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(execPipe[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        close(statusPipe[0]);
        Log::Error("cannot open link " + url + ": xdg-open: " + std::strerror(error));
        return failed();
    }
    fcntl(statusPipe[0], F_SETFL, fcntl(statusPipe[0], F_GETFL) | O_NONBLOCK);
    auto state = std::make_shared<PendingOpen>();
    state->url = url;
    state->statusFd = statusPipe[0];
    state->watchUntil = Clock::now() + watchFor;
    return state;
}

}  // namespace engine
