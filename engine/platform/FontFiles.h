#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The font faces text is drawn with.
enum class FontFace { Regular, Bold };

/// Where glyphs come from: the bytes of each face's font file. The desktop build reads the files
/// the build found (DejaVu Sans); a build that bundles its fonts answers from its own copies.
class FontFiles {
public:
    /// The whole file of `face`; empty when it cannot be read (the reason is logged).
    static std::vector<uint8_t> Read(FontFace face);
    /// Where `face` is read from, for messages.
    static const char* Path(FontFace face);
};

}  // namespace engine
