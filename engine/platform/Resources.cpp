#include "engine/platform/Resources.h"

#include <system_error>

#include "engine/platform/FileReader.h"
#include "engine/platform/Log.h"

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
    std::vector<fs::path> roots;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec)
        roots.push_back(cwd);
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        roots.push_back(exe.parent_path());
    roots.emplace_back(TILTSTREAK_SOURCE_DIR);
    return roots;
}

std::optional<fs::path> Resources::Locate(const std::string& relativePath) {
    if (relativePath.empty() || relativePath.front() == '/' ||
        relativePath.find("..") != std::string::npos)
        return std::nullopt;
    for (const fs::path& root : SearchRoots()) {
        std::error_code ec;
        const fs::path file = fs::absolute(root / relativePath, ec);
        if (!ec && fs::is_regular_file(file, ec))
            return file.lexically_normal();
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
