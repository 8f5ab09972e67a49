#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Facts about this build of the app, fixed at compile time, and where its shipped pages are.
class AppInfo {
public:
    /// The version string, e.g. "1.0.0".
    static std::string_view Version();
    /// The package identifier the platform store knows the app by.
    static std::string_view PackageId();
    /// The privacy-policy page: the build's web link when it names one, else a file:// link to
    /// the page that ships with the game, found as the text resources are; empty when neither.
    static std::string PrivacyUrl();
    /// This app's page in the platform store.
    static std::string StoreUrl();
    /// The same page on the web, for where the store's own link cannot open; empty when the build
    /// names none.
    static std::string StoreWebUrl();
};

}  // namespace engine
