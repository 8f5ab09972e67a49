#include "engine/platform/Resources.h"

#include <sys/stat.h>

#include "engine/platform/FileReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/detail/PlatformPaths.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::RelativeFile(const std::string& path) {
    // A resource path may only reach files below Assets/Resources.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        return std::nullopt;
    }
    return fs::path("Assets") / "Resources" / (path + ".txt");
}

std::vector<fs::path> Resources::SearchRoots() {
    return PlatformPaths::ResourceRoots();
}

std::optional<fs::path> Resources::Locate(const std::string& relativePath) {
    if (relativePath.empty() || relativePath.front() == '/' ||
        relativePath.find("..") != std::string::npos)
        return std::nullopt;
    // The roots are absolute already; stat, unlike std::filesystem's queries, is in both builds.
    for (const fs::path& root : SearchRoots()) {
        const fs::path file = (root / relativePath).lexically_normal();
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path, std::string* problem) {
    std::optional<fs::path> relative = RelativeFile(path);
    if (!relative) {
        Log::Error("resource path refused: '" + path + "'");
        return std::nullopt;
    }
    for (const fs::path& root : SearchRoots()) {
        const std::string file = (root / *relative).string();
        FileText read = FileReader::Read(file);
        if (read.Ok())
            return std::move(read.text);
        // A root without the file, or with a folder or FIFO of its name, leaves it to the next.
        if (read.status == FileText::Status::Missing || read.status == FileText::Status::NotRegular)
            continue;
        if (problem != nullptr)
            *problem = "file " + file + " " + read.problem;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
