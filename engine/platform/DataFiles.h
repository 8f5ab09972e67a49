#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/FileReader.h"

namespace engine {

/// Whole text files the game writes under its data folder (the save file). On the desktop they
/// are real files; the portable build keeps them as entries of the host's key/value storage, since
/// a browser page has no files of its own that last.
class DataFiles {
public:
    /// Makes `folder` and its missing parents; false, with `problem` worded to follow the folder's
    /// name ("is not a folder", "cannot be made: ..."), when no folder can be used there.
    static bool MakeFolder(const std::string& folder, std::string& problem);
    /// The whole file at `path` when it holds at most `limit` bytes; Missing when there is none.
    static FileText Read(const std::string& path, size_t limit = FileReader::defaultLimit);
    /// Replaces the whole file at `path` with `text`. The desktop writes it beside the file, syncs
    /// it and renames it over the old one, so a crash keeps the previous text. False with the
    /// reason in `error`, worded to follow the path ("cannot be written: ...").
    static bool Write(const std::string& path, const std::string& text, std::string& error);
    /// Moves the file at `path` out of the way, to the first free `path`.`tag`-<n>; returns that
    /// name, or empty when it cannot be moved.
    static std::string SetAside(const std::string& path, const std::string& tag);
};

}  // namespace engine
