#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The font faces text is drawn with.
enum class FontFace { Regular, Bold };

/// Chinese and Japanese share most of their characters but draw many of them their own way; the
/// fallback font draws them in the forms of the language on show.
enum class HanForms { Japanese, SimplifiedChinese };

/// The bytes of a font file, read-only and readable for as long as any copy lives. On the desktop
/// they are the file mapped into memory, so only the parts a face reads (its tables and the
/// glyphs it draws) are ever loaded; elsewhere a copy read into memory.
class FontBytes {
public:
    FontBytes() = default;
    /// Bytes held in memory.
    explicit FontBytes(std::vector<uint8_t> bytes) {
        auto held = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        data = held->data();
        size = held->size();
        keeper = std::move(held);
    }
    /// `size` bytes at `data`, which `keeper` keeps readable (a mapping of the file).
    FontBytes(std::shared_ptr<const void> keeper, const uint8_t* data, size_t size)
        : keeper(std::move(keeper)), data(data), size(size) {}

    const uint8_t* Data() const { return data; }
    size_t Size() const { return size; }
    bool Empty() const { return size == 0; }

private:
    std::shared_ptr<const void> keeper;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

/// Where glyphs come from: the bytes of each face's font file. The desktop build reads the files
/// the build found (DejaVu Sans); a build that bundles its fonts answers from its own copies.
class FontFiles {
public:
    /// The whole file of `face`; empty when it cannot be read (the reason is logged).
    static FontBytes Read(FontFace face);
    /// Where `face` is read from, for messages.
    static const char* Path(FontFace face);
    /// The font that draws the characters `face` lacks (Chinese, Japanese) in `forms`; empty when
    /// the build has none or it cannot be read (logged). `faceIndex` is the face to read when the
    /// file is a collection.
    static FontBytes ReadFallback(FontFace face, HanForms forms, int& faceIndex);
    /// Where that fallback is read from; empty when the build has none.
    static std::string FallbackPath(FontFace face, HanForms forms);
};

}  // namespace engine
