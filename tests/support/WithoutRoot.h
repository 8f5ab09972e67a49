#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace testsupport {

/// Runs `body` in a child process that file permissions apply to: as root the child first becomes
/// the unprivileged user "nobody", since root may write anywhere. Returns what `body` returned, or
/// nothing when the child could not run it. `body` must not use test assertions: they would fail
/// in the child only.
inline std::optional<std::string> RunWithoutRoot(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
            ::_exit(99);
        }
        const std::string report = body();
        const bool sent = ::write(fds[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 98);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}

/// Makes `folder` and the files in it read-only for everyone but root, and lets anyone pass
/// through the folders above it up to the system's temp folder; the modes come back when it ends.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder(folder) {
        namespace fs = std::filesystem;
        const fs::path temp = fs::temp_directory_path();
        // Temporary folders are made private to their owner.
        for (fs::path up = folder.parent_path(); up != temp && up != up.root_path();
             up = up.parent_path()) {
            fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms(0444));
        fs::permissions(folder, fs::perms(0555));
    }
    ~ReadOnlyFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(folder, fs::perms(0755), ec);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            fs::permissions(entry.path(), fs::perms(0644), ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder;
};

}  // namespace testsupport
