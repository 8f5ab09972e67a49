#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The game's text resources. A resource path names a file under Assets/Resources without its
/// ".txt" extension: "Languages/English" is Assets/Resources/Languages/English.txt.
class Resources {
public:
    /// The whole text of the resource at `path`; empty when no search root holds it, when the
    /// path is refused (it contains ".." or starts with "/"), or when the file found is too large
    /// to be a resource or cannot be read: `problem`, when given, then says so ("file ... is
    /// larger than 1 MiB").
    static std::optional<std::string> LoadText(const std::string& path,
                                               std::string* problem = nullptr);

    /// Folders that may hold Assets/Resources, in search order: the working directory, the
    /// executable's folder, the source tree the build came from (the portable build: the root of
    /// the bundle the host provides).
    static std::vector<std::filesystem::path> SearchRoots();

    /// The first regular file at `relativePath` below a search root, as an absolute path; empty
    /// when none holds it or the path is refused (it contains ".." or starts with "/").
    static std::optional<std::filesystem::path> Locate(const std::string& relativePath);

    /// The file a resource path names, relative to a search root; empty for a refused path.
    static std::optional<std::filesystem::path> RelativeFile(const std::string& path);
};

}  // namespace engine
