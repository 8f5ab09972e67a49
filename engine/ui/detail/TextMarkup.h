#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One character of a label's text with the style the markup gave it.
struct StyledChar {
    char32_t code = 0;
    /// Font size in canvas units.
    float size = 36.0f;
    Color color{};
    /// True when a colour tag set `color`; otherwise the label's own colour applies.
    bool hasColor = false;
    bool bold = false;
    bool italic = false;
};

/// Turns UTF-8 label text into styled characters. Known tags: <b> </b> <i> </i>
/// <color=#RRGGBB> or <color=#RRGGBBAA> </color> <size=N> </size> (N in canvas units, 1..500).
/// Tags are case-insensitive and nest; a closer pops its own kind only (a stray closer is
/// dropped). Anything else between angle brackets, and a "<" without a closing ">", is text.
/// Invalid UTF-8 bytes become U+FFFD.
class TextMarkup {
public:
    /// Appends the characters of `text` to `out` (cleared first). `markup` false keeps every
    /// character literally.
    static void Parse(std::string_view text, bool markup, const StyledChar& base,
                      std::vector<StyledChar>& out);
    /// How many leading bytes of `text` to show when at most `maxBytes` may be: the whole text
    /// when it fits, else a cut that splits no UTF-8 sequence and, with `markup`, no tag.
    static size_t ShownLength(std::string_view text, size_t maxBytes, bool markup);
    /// Decodes one UTF-8 code point at `pos` and advances it past the bytes used.
    static char32_t DecodeUtf8(std::string_view text, size_t& pos);
};

}  // namespace engine
