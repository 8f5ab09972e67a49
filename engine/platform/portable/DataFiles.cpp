#include "engine/platform/DataFiles.h"

#include "engine/platform/portable/HostStorage.h"

namespace engine {

namespace {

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
    const std::optional<std::string> text = HostStorage::Get(prefix + path);
    if (!text)
        return {};
    for (int n = 1;; ++n) {
        const std::string target = path + "." + tag + "-" + std::to_string(n);
        if (HostStorage::Get(prefix + target))
            continue;
        if (!HostStorage::Set(prefix + target, *text))
            return {};
        HostStorage::Delete(prefix + path);
        return target;
    }
}

}  // namespace engine
