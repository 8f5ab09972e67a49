/*
 * Turns label text into one styled character per code point in a single forward pass and works out
 * where an overlong text may be cut. Parse tries each "<" as a tag: a recognised one only changes
 * the running style state, and everything else goes through DecodeUtf8 and is stored with the
 * style in force at that moment. Bold and italic are nesting counters, while colour and size keep
 * stacks of values. ShownLength runs before Parse on the raw bytes and relies on the same tag
 * length limit, so the two must change together. Nothing is kept between calls.
 */
#include "engine/ui/detail/TextMarkup.h"

#include <algorithm>
#include <array>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

constexpr char32_t replacement = 0xFFFD;
// Tags longer than this are never markup, so they are shown as text.
constexpr size_t maxTagLength = 24;
constexpr int maxDepth = 16;

// A small fixed stack: nesting deeper than maxDepth still hides its tags but stops recording.
template <class T>
struct StyleStack {
    // `count` is the true nesting depth and may exceed the array. With 18 pushes only 16 values
    // are stored and Top stays on items[15]; two pops bring the depth back to 16, so closers still
    // pair with their openers.
    std::array<T, maxDepth> items{};
    int count = 0;
    void Push(const T& value) {
        if (count < maxDepth)
            items[count] = value;
        ++count;
    }
    void Pop() {
        if (count > 0)
            --count;
    }
    bool Empty() const { return count == 0; }
    // Needs a non-empty stack: with a count of 0 the index would be -1.
    const T& Top() const { return items[std::min(count, maxDepth) - 1]; }
};

bool ParseSize(std::string_view value, float& out) {
    if (value.empty())
        return false;
    // The range test also rejects NaN, since its comparisons are false. `out` is meaningful only
    // when this returns true.
    return NumberText::ParseFloat(value, out) && out >= 1.0f && out <= 500.0f;
}

std::string_view StripQuotes(std::string_view value) {
    // The length check keeps a lone quote from counting as both opener and closer.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// Needs `pos` inside the text. Each path advances it by at least one byte, which is what lets the
// loop in Parse end.
char32_t TextMarkup::DecodeUtf8(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return replacement;
    }
    // The last byte needed is at pos + extra, so a sequence cut off by the end of the text is
    // caught before it is read.
    if (pos + extra >= text.size()) {
        ++pos;
        return replacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: E2 41 gives U+FFFD and then "A".
            ++pos;
            return replacement;
        }
        // Each continuation byte adds six bits: E2 80 A6 goes 0x2, 0x80, 0x2026.
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    // Overlong forms, surrogates and values past Unicode's range are well-formed in their bytes,
    // so the whole sequence becomes a single U+FFFD.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return replacement;
    }
    return code;
}

size_t TextMarkup::ShownLength(std::string_view text, size_t maxBytes, bool markup) {
    if (text.size() <= maxBytes)
        return text.size();
    size_t cut = maxBytes;
    // A continuation byte right after the cut means a sequence would be split: leave it whole
    // to the part not shown. Past three of them the bytes are no valid sequence anyway.
    for (int back = 0; back < 3 && cut > 0; ++back) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80)
            break;
        --cut;
    }
    if (markup) {
        // A "<" close enough to the cut to start a tag, and not closed before it, may be one.
        const size_t from = cut > maxTagLength + 1 ? cut - maxTagLength - 1 : 0;
        // A tag takes up to 26 bytes with its brackets, so one split by the cut has its "<" among
        // the 25 bytes before it.
        const std::string_view window = text.substr(from, cut - from);
        const size_t open = window.rfind('<');
        if (open != std::string_view::npos && window.find('>', open) == std::string_view::npos)
            cut = from + open;
    }
    return cut;
}

void TextMarkup::Parse(std::string_view text, bool markup, const StyledChar& base,
                       std::vector<StyledChar>& out) {
    out.clear();
    int boldDepth = 0;
    int italicDepth = 0;
    StyleStack<Color> colors;
    StyleStack<float> sizes;
    std::array<char, maxTagLength> lower{};

    // The next ">" is searched once and reused until the scan passes it, so a long run of "<"
    // without a closer stays linear.
    size_t nextClose = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (markup && text[pos] == '<') {
            // In "<x<b>" the first "<" finds the closer at 4 and fails as "x<b"; the second, at 2,
            // reuses that 4 and matches "b". Once the search finds nothing, npos stays for the
            // rest of the text.
            if (nextClose != std::string_view::npos && nextClose <= pos)
                nextClose = text.find('>', pos + 1);
            const size_t close = nextClose;
            const size_t length = close == std::string_view::npos ? 0 : close - pos - 1;
            bool known = false;
            if (close != std::string_view::npos && length > 0 && length <= maxTagLength) {
                for (size_t i = 0; i < length; ++i) {
                    const char c = text[pos + 1 + i];
                    lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
                }
                const std::string_view tag(lower.data(), length);
                // Names are matched in lower case, but values are read from the text as it was
                // typed.
                const std::string_view original = text.substr(pos + 1, length);
                known = true;
                if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    // Stopping at zero keeps a stray closer from cancelling a later opener.
                    boldDepth = std::max(0, boldDepth - 1);
                } else if (tag == "i") {
                    ++italicDepth;
                } else if (tag == "/i") {
                    italicDepth = std::max(0, italicDepth - 1);
                } else if (tag == "/color") {
                    colors.Pop();
                } else if (tag == "/size") {
                    sizes.Pop();
                } else if (tag.starts_with("color=")) {
                    const auto color = Color::FromHtml(StripQuotes(original.substr(6)));
                    // A value that does not parse leaves the whole tag to be shown as text.
                    known = color.has_value();
                    if (known)
                        colors.Push(*color);
                } else if (tag.starts_with("size=")) {
                    float size = 0.0f;
                    known = ParseSize(StripQuotes(original.substr(5)), size);
                    if (known)
                        sizes.Push(size);
                } else {
                    known = false;
                }
            }
            if (known) {
                pos = close + 1;
                continue;
            }
        }
        // Also reached by a "<" that starts no tag: just that character is emitted, and the scan
        // resumes right after it.
        StyledChar styled = base;
        styled.code = DecodeUtf8(text, pos);
        // Tags can add bold or italic to the base style but not take it away.
        styled.bold = base.bold || boldDepth > 0;
        styled.italic = base.italic || italicDepth > 0;
        if (!colors.Empty()) {
            styled.color = colors.Top();
            styled.hasColor = true;
        }
        if (!sizes.Empty())
            styled.size = sizes.Top();
        out.push_back(styled);
    }
}

}  // namespace engine
