#pragma once

namespace engine {

/// The strings this build was configured with (CMakeLists.txt's cache settings). They live in one
/// generated source, so changing one recompiles that file alone.
struct BuildStrings {
    /// The project version, e.g. "1.0.0".
    static const char* const version;
    static const char* const packageId;
    /// The privacy policy page shipped with the game, relative to a resource root.
    static const char* const privacyPage;
    /// The privacy policy on the web; empty when the shipped page is used.
    static const char* const privacyLink;
    /// The store page's link before the package id.
    static const char* const storeUrlPrefix;
    static const char* const storeWebLink;
    /// The font files the text is laid out with.
    static const char* const font;
    static const char* const fontBold;
    /// The desktop's collection of Chinese and Japanese faces (empty when none was found), and
    /// the portable build's folder of their cut-down faces.
    static const char* const fallbackFont;
    static const char* const fallbackFontBold;
    static const char* const fallbackFontDir;
    /// The source tree, the last place resources are looked for.
    static const char* const sourceDir;
};

}  // namespace engine
