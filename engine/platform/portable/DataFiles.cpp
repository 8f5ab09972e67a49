/*
 * Keeps data files in the host's key/value storage, with the path as the key and the file's text
 * as its value.
 */
#include "engine/platform/DataFiles.h"

#include "engine/platform/portable/HostStorage.h"

namespace engine {

namespace {

// Keeps file keys apart from the settings, which share the same storage under their own prefix.
const std::string prefix = "file:";

}  // namespace

bool DataFiles::MakeFolder(const std::string&, std::string&) {
    // Entries need no folders.
    return true;
}

FileText DataFiles::Read(const std::string& path, size_t limit) {
    FileText file;
    size_t tooLarge = 0;
    std::optional<std::string> text = HostStorage::Get(prefix + path, limit, tooLarge);
    // Tested before `text`, so that an oversized entry is reported as such and not as missing.
    if (tooLarge > 0) {
        file.status = FileText::Status::TooLarge;
        file.problem = "is larger than " + std::to_string(limit) + " bytes";
    } else if (!text) {
        file.status = FileText::Status::Missing;
        file.problem = "does not exist";
    } else {
        file.status = FileText::Status::Read;
        file.text = std::move(*text);
    }
    return file;
}

bool DataFiles::Write(const std::string& path, const std::string& text, std::string& error) {
    if (HostStorage::Set(prefix + path, text))
        return true;
    error = "the host storage refused " + path;
    return false;
}

std::string DataFiles::SetAside(const std::string& path, const std::string& tag) {
    // Moved by the host: what is set aside may be far larger than the module would read.
    if (!HostStorage::Has(prefix + path))
        return {};
    // Takes the first free number: with "a.bad-1" present, "a" moves to "a.bad-2". The caller gets
    // the path without the prefix, or an empty string when the rename fails.
    for (int n = 1;; ++n) {
        const std::string target = path + "." + tag + "-" + std::to_string(n);
        if (HostStorage::Has(prefix + target))
            continue;
        return HostStorage::Rename(prefix + path, prefix + target) ? target : std::string();
    }
}

}  // namespace engine
