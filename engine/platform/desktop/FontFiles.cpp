#include "engine/platform/FontFiles.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "engine/platform/BuildStrings.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Far above any real font (DejaVu Sans is under 1 MB, a collection of Chinese and Japanese faces
// 20 MB); a path that points elsewhere must not make the game map whatever it finds.
constexpr off_t maxFontBytes = off_t{32} << 20;
// The faces of the Noto Sans CJK collection that draw Japanese and simplified Chinese forms.
constexpr int japaneseFace = 0;
constexpr int simplifiedChineseFace = 2;

FontBytes MapFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Log::Error("Cannot open font " + path + ": " + std::strerror(errno));
        return {};
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    const int statError = errno;
    std::string problem;
    if (!known) {
        problem = std::string("cannot be read: ") + std::strerror(statError);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
    } else if (info.st_size > maxFontBytes) {
        problem = "is larger than " + std::to_string(maxFontBytes >> 20) + " MB";
    } else if (info.st_size == 0) {
        problem = "is empty";
    }
    // Mapped rather than read: the glyphs a run draws touch a small part of the file, while
    // copies of both faces took 1.4 MB and several milliseconds of the start. Font packages are
    // replaced by new files, never rewritten in place, so the mapping stays whole.
    void* mapped = MAP_FAILED;
    if (problem.empty()) {
        mapped = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            problem = std::string("cannot be read: ") + std::strerror(errno);
    }
    ::close(fd);
    if (!problem.empty()) {
        Log::Error("Font " + path + " " + problem + "; not used");
        return {};
    }
    const auto size = static_cast<size_t>(info.st_size);
    std::shared_ptr<const void> mapping(
        mapped, [size](const void* at) { ::munmap(const_cast<void*>(at), size); });
    return FontBytes(std::move(mapping), static_cast<const uint8_t*>(mapped), size);
}

}  // namespace

const char* FontFiles::Path(FontFace face) {
    return face == FontFace::Bold ? BuildStrings::fontBold : BuildStrings::font;
}

FontBytes FontFiles::Read(FontFace face) {
    return MapFile(Path(face));
}

std::string FontFiles::FallbackPath(FontFace face, HanForms) {
    // One collection holds the faces of every form.
    return face == FontFace::Bold ? BuildStrings::fallbackFontBold : BuildStrings::fallbackFont;
}

FontBytes FontFiles::ReadFallback(FontFace face, HanForms forms, int& faceIndex) {
    const std::string path = FallbackPath(face, forms);
    faceIndex = forms == HanForms::SimplifiedChinese ? simplifiedChineseFace : japaneseFace;
    return path.empty() ? FontBytes() : MapFile(path);
}

}  // namespace engine
