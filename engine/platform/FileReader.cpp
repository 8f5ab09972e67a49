#include "engine/platform/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileText Refused(FileText::Status status, std::string problem) {
    FileText result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

std::string SizeText(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

FileText FileReader::Read(const std::string& path, size_t limit) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Refused(FileText::Status::Missing, "does not exist");
        return Refused(FileText::Status::Failed, std::string("cannot be opened: ") +
                                                     std::strerror(error));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Refused(FileText::Status::Failed, std::string("cannot be read: ") +
                                                     std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return Refused(FileText::Status::NotRegular, "is not a regular file");
    const std::string tooLarge = "is larger than " + SizeText(limit);
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > limit)
        return Refused(FileText::Status::TooLarge, tooLarge);

    // The size is only a hint: a file may grow while it is read, and files under /proc say 0.
    // One byte past the limit is enough to tell that it is too large.
    std::string bytes;
    bytes.resize(std::min(static_cast<size_t>(info.st_size), limit) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                return Refused(FileText::Status::TooLarge, tooLarge);
            bytes.resize(std::min(limit + 1, bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refused(FileText::Status::Failed, std::string("cannot be read: ") +
                                                         std::strerror(errno));
        }
        if (n == 0)
            break;
        filled += static_cast<size_t>(n);
    }
    if (filled > limit)
        return Refused(FileText::Status::TooLarge, tooLarge);
    bytes.resize(filled);
    FileText result;
    result.status = FileText::Status::Read;
    result.text = std::move(bytes);
    return result;
}

}  // namespace engine
