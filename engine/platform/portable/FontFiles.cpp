#include "engine/platform/FontFiles.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/BuildStrings.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Far above any real font (DejaVu Sans is under 1 MB); a path that points elsewhere must not
// make the game swallow whatever it finds.
constexpr long maxFontBytes = 32L << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

FontBytes ReadFile(const char* path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) {
        Log::Error(std::string("Cannot open font ") + path);
        return {};
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        if (bytes.size() + got > static_cast<size_t>(maxFontBytes)) {
            Log::Error(std::string("Font ") + path + " is larger than " +
                       std::to_string(maxFontBytes >> 20) + " MB; not used");
            return {};
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (std::ferror(file.get()) != 0) {
        Log::Error(std::string("Cannot read font ") + path);
        return {};
    }
    return FontBytes(std::move(bytes));
}

}  // namespace

const char* FontFiles::Path(FontFace face) {
    return face == FontFace::Bold ? BuildStrings::fontBold : BuildStrings::font;
}

FontBytes FontFiles::Read(FontFace face) {
    return ReadFile(Path(face));
}

namespace {

// The web bundle holds the two faces the game draws with, cut down to the characters of its
// texts; the build's own folder of files holds the whole collection they come from.
std::string CutDownFace(FontFace face, HanForms forms) {
    std::string path = std::string(BuildStrings::fallbackFontDir) + "/NotoSansCJK";
    path += forms == HanForms::SimplifiedChinese ? "SC" : "JP";
    path += face == FontFace::Bold ? "-Bold.otf" : "-Regular.otf";
    return path;
}

std::string Collection(FontFace face) {
    return std::string(BuildStrings::fallbackFontDir) +
           (face == FontFace::Bold ? "/NotoSansCJK-Bold.ttc" : "/NotoSansCJK-Regular.ttc");
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string FontFiles::FallbackPath(FontFace face, HanForms forms) {
    std::string cut = CutDownFace(face, forms);
    return Exists(cut) ? cut : Collection(face);
}

FontBytes FontFiles::ReadFallback(FontFace face, HanForms forms, int& faceIndex) {
    const std::string path = FallbackPath(face, forms);
    // The collection's faces 0 and 2 draw Japanese and simplified Chinese forms.
    const bool collection = path == Collection(face);
    faceIndex = !collection ? 0 : forms == HanForms::SimplifiedChinese ? 2 : 0;
    return ReadFile(path.c_str());
}

}  // namespace engine
