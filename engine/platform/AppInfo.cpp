#include "engine/platform/AppInfo.h"

namespace engine {

std::string_view AppInfo::Version() {
    return TILTSTREAK_VERSION;
}

std::string_view AppInfo::PackageId() {
    return TILTSTREAK_PACKAGE_ID;
}

std::string_view AppInfo::PrivacyUrl() {
    return TILTSTREAK_PRIVACY_URL;
}

std::string AppInfo::StoreUrl() {
    return std::string(TILTSTREAK_STORE_URL_PREFIX) + TILTSTREAK_PACKAGE_ID;
}

}  // namespace engine
