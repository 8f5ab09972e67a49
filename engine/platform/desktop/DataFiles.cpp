/*
 * Makes folders, replaces files and moves them aside, reporting failure through return values and
 * messages. Write prepares the new text beside the target and renames it into place, so a failure
 * before the rename leaves the old file as it was.
 */
#include "engine/platform/DataFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

bool DataFiles::MakeFolder(const std::string& folder, std::string& problem) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        return true;
    // Anything else under that name gets its own message, before creation is tried.
    if (std::filesystem::exists(folder, ec)) {
        problem = "is not a folder";
        return false;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = "cannot be made: " + ec.message();
        return false;
    }
    return true;
}

FileText DataFiles::Read(const std::string& path, size_t limit) {
    return FileReader::Read(path, limit);
}

bool DataFiles::Write(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".new";
    // Reads errno, so it must run before another call can change it. It returns false so callers
    // can assign the result.
    const auto fail = [&](const std::string& what, const std::string& where) {
        error = what + " " + where + ": " + std::strerror(errno);
        return false;
    };
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return fail("cannot write", temporary);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The text must be on disk before it replaces the old one, or a power cut could leave an
    // empty file under the old name.
    written = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // Reported before fclose, which may overwrite errno. The file is closed either way, and a
    // close error counts only if nothing failed earlier.
    if (!written)
        fail("cannot write", temporary);
    if (std::fclose(file) != 0 && written)
        written = fail("cannot write", temporary);
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0)
        written = fail("cannot replace", path);
    if (!written)
        std::remove(temporary.c_str());
    return written;
}

std::string DataFiles::SetAside(const std::string& path, const std::string& tag) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path target = path;
        target += "." + tag + "-" + std::to_string(n);
        // symlink_status does not follow links, so even a dangling link counts as taken; rename
        // would replace it. With tag "old" and "a.old-1" present, "a" becomes "a.old-2".
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        fs::rename(path, target, ec);
        return ec ? std::string() : target.string();
    }
}

}  // namespace engine
