/*
 * Serves build facts straight from the BuildStrings constants and keeps no state; only the privacy
 * page needs a lookup at run time, through Resources and then FileUrl.
 */
#include "engine/platform/AppInfo.h"

#include "engine/platform/BuildStrings.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

// A file:// link to an absolute path, every byte but the unreserved ones and '/' escaped.
std::string FileUrl(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside hex;
        // unsigned, it yields C then 3.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += hex[byte >> 4];
            url += hex[byte & 0xF];
        }
    }
    return url;
}

}  // namespace

std::string_view AppInfo::Version() {
    return BuildStrings::version;
}

std::string_view AppInfo::PackageId() {
    return BuildStrings::packageId;
}

std::string AppInfo::PrivacyUrl() {
    if (const std::string_view link = BuildStrings::privacyLink; !link.empty())
        return std::string(link);
    const std::optional<std::filesystem::path> page = Resources::Locate(BuildStrings::privacyPage);
    return page ? FileUrl(page->string()) : std::string();
}

std::string AppInfo::StoreUrl() {
    // Converted first because two plain C strings cannot be joined with +.
    return std::string(BuildStrings::storeUrlPrefix) + BuildStrings::packageId;
}

std::string AppInfo::StoreWebUrl() {
    return BuildStrings::storeWebLink;
}

}  // namespace engine
