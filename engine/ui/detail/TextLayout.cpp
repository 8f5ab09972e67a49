#include "engine/ui/detail/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/detail/GlyphAtlas.h"

namespace engine {

namespace {

constexpr char32_t ellipsisCode = U'\u2026';
// Glyph advances are whole pixels and rectangles often are not; this much overhang is no
// overflow.
constexpr float fitTolerance = 0.01f;

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x3000;
}

// Lines break only at blanks, and never at the ones that are there to hold words together.
bool BreaksAfter(char32_t c) {
    return IsBlank(c) && c != 0xA0 && c != 0x2007;
}

// Scripts written without blanks between words (Chinese, Japanese): a line may break between
// any two of their characters, within the rules below.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31C0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation, small kana, the long-vowel and iteration marks never start a line.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view closing =
        U"\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\u309D\u309E"
        U"\u30FD\u30FE\u3005\u303B\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u3019"
        U"\u3017\uFF3D\uFF5D\u301F\u2019\u201D\u2026\u30A0\uFF5E\u301C\u2010\u2013"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
        U")]},.!?:;%";
    return closing.find(c) != std::u32string_view::npos || (c >= 0x31F0 && c <= 0x31FF);
}

// Opening brackets and quotes never end one.
bool NeverEndsALine(char32_t c) {
    static constexpr std::u32string_view opening =
        U"\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3018\u3016\uFF3B\uFF5B\u301D"
        U"\u2018\u201C([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Katakana spell the words taken from other languages ("メニュー"): a run of them is one word.
bool IsKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

// A line may break between `before` and `after` without a blank: next to a character of a
// script without blanks, unless that would start a line with closing or end one with opening
// punctuation, or split a katakana word.
bool BreaksBetween(char32_t before, char32_t after) {
    if (IsBlank(before) || IsBlank(after) || (IsKatakana(before) && IsKatakana(after)))
        return false;
    return (BreaksAnywhere(before) || BreaksAnywhere(after)) && !NeverStartsALine(after) &&
           !NeverEndsALine(before);
}

int PixelSize(float size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

// Picks the atlas of a character, remembering the last one: runs of one style are the rule.
struct AtlasPicker {
    GlyphAtlas* atlas = nullptr;
    bool bold = false;
    bool italic = false;
    int size = 0;
    GlyphAtlas& For(bool isBold, bool isItalic, int pixelSize) {
        if (atlas == nullptr || isBold != bold || isItalic != italic || pixelSize != size) {
            bold = isBold;
            italic = isItalic;
            size = pixelSize;
            atlas = &GlyphAtlas::For(bold, italic, size);
        }
        return *atlas;
    }
};

// The same for trial sizes, from the font alone.
struct LineMetricsPicker {
    bool bold = false;
    int size = 0;
    int ascent = 0;
    int lineSkip = 0;
    void For(bool isBold, int pixelSize) {
        if (size == 0 || isBold != bold || pixelSize != size) {
            bold = isBold;
            size = pixelSize;
            GlyphAtlas::MeasureLine(bold, size, ascent, lineSkip);
        }
    }
};

}  // namespace

void TextLayout::Build(std::string_view text, const TextSettings& settings, const UiRect& rect,
                       GlyphMesh& mesh, std::string_view fitText) {
    mesh.Clear();
    float scale = 1.0f;
    breakBetweenCharacters = true;
    if (settings.shrinkToFit) {
        Parse(fitText.empty() ? text : fitText, settings);
        scale = FittingScale(settings, rect);
        if (!fitText.empty())
            Parse(text, settings);
    } else {
        Parse(text, settings);
    }
    Measure(scale, true);
    BreakLines(settings, rect.width);
    const bool cut = CutToFit(settings, rect);
    Emit(settings, rect, mesh);
    mesh.fontScale = scale;
    mesh.cut = cut || capped;
}

void TextLayout::Parse(std::string_view text, const TextSettings& settings) {
    StyledChar base;
    base.size = settings.fontSize;
    base.bold = settings.bold;
    base.italic = settings.italic;
    const size_t shown = TextMarkup::ShownLength(text, maxShownBytes, settings.markup);
    TextMarkup::Parse(text.substr(0, shown), settings.markup, base, chars);
    capped = shown < text.size();
    if (capped) {
        StyledChar ellipsis = chars.empty() ? base : chars.back();
        ellipsis.code = ellipsisCode;
        chars.push_back(ellipsis);
    }
}

void TextLayout::Measure(float scale, bool withAtlases) {
    const size_t count = chars.size();
    placed.assign(count, Placed{});
    AtlasPicker atlases;
    LineMetricsPicker metrics;
    for (size_t i = 0; i < count; ++i) {
        const StyledChar& c = chars[i];
        const int size = PixelSize(c.size, scale);
        Placed& p = placed[i];
        const char32_t shown = c.code == '\t' ? U' ' : c.code;
        float advance = 0.0f;
        if (withAtlases) {
            GlyphAtlas& atlas = atlases.For(c.bold, c.italic, size);
            p.atlas = &atlas;
            p.ascent = static_cast<float>(atlas.Ascent());
            p.skip = static_cast<float>(atlas.LineSkip());
            if (shown >= 32)
                advance = atlas.Glyph(shown).advance;
        } else {
            metrics.For(c.bold, size);
            p.ascent = static_cast<float>(metrics.ascent);
            p.skip = static_cast<float>(metrics.lineSkip);
            if (shown >= 32)
                advance = GlyphAtlas::MeasureAdvance(c.bold, shown, size);
        }
        p.advance = c.code == '\t' ? advance * 4.0f : advance;
    }
}

float TextLayout::TotalHeight() const {
    float total = 0.0f;
    for (const Line& line : lines)
        total += line.skip;
    return total;
}

bool TextLayout::Fits(const UiRect& rect) const {
    for (const Line& line : lines) {
        if (line.width > rect.width + fitTolerance)
            return false;
    }
    return TotalHeight() <= rect.height + fitTolerance;
}

float TextLayout::FittingScale(const TextSettings& settings, const UiRect& rect) {
    if (settings.fontSize <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return 1.0f;
    const int largest = PixelSize(settings.fontSize, 1.0f);
    const int floor = std::clamp(PixelSize(settings.minFontSize, 1.0f), 1, largest);
    breakBetweenCharacters = true;
    int size = LargestFittingSize(settings, rect, floor, largest);
    // Chinese and Japanese split a short label between characters only when that keeps it
    // markedly larger than shrinking it onto one line would: a button shrinks rather than show
    // half a word on each line, a sentence wraps rather than shrink to a sliver.
    if (HasBreaksBetweenCharacters()) {
        breakBetweenCharacters = false;
        const int without = LargestFittingSize(settings, rect, floor, largest);
        constexpr float shrinkBeforeSplitting = 0.75f;
        if (without > 0 &&
            static_cast<float>(without) >= static_cast<float>(size) * shrinkBeforeSplitting)
            size = without;
        else
            breakBetweenCharacters = true;
    }
    if (size == largest)
        return 1.0f;
    // The floor when nothing fits: the cut then keeps the text inside.
    return static_cast<float>(size > 0 ? size : floor) / settings.fontSize;
}

int TextLayout::LargestFittingSize(const TextSettings& settings, const UiRect& rect, int floor,
                                   int largest) {
    Measure(1.0f, false);
    BreakLines(settings, rect.width);
    if (Fits(rect))
        return largest;
    // Whole pixel sizes between the floor and the size asked for; 0 when none fits.
    int best = 0;
    int low = floor;
    int high = largest - 1;
    while (low <= high) {
        const int size = (low + high) / 2;
        Measure(static_cast<float>(size) / settings.fontSize, false);
        BreakLines(settings, rect.width);
        if (Fits(rect)) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

bool TextLayout::HasBreaksBetweenCharacters() const {
    for (size_t i = 1; i < chars.size(); ++i) {
        if (BreaksBetween(chars[i - 1].code, chars[i].code))
            return true;
    }
    return false;
}

void TextLayout::BreakLines(const TextSettings& settings, float maxWidth) {
    lines.clear();
    const int count = static_cast<int>(chars.size());
    const auto finish = [&](int first, int end) {
        Line line;
        line.first = first;
        line.end = end;
        // Trailing blanks hang past the edge: they neither widen nor shift the line.
        for (int k = end - 1; k >= first; --k) {
            if (!IsBlank(chars[k].code)) {
                line.width = placed[k].x + placed[k].advance;
                break;
            }
        }
        // An empty line still takes the height of the style it was typed in.
        const int metricsFirst = first < end ? first : std::max(0, first - 1);
        const int metricsEnd = first < end ? end : first;
        for (int k = metricsFirst; k < metricsEnd; ++k) {
            line.ascent = std::max(line.ascent, placed[k].ascent);
            line.skip = std::max(line.skip, placed[k].skip);
        }
        line.skip *= settings.lineSpacing;
        lines.push_back(line);
    };

    int lineStart = 0;
    int lastBreak = -1;
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t code = chars[i].code;
        if (code == '\n') {
            placed[i].x = x;
            finish(lineStart, i + 1);
            lineStart = i + 1;
            lastBreak = -1;
            x = 0.0f;
            continue;
        }
        const float advance = placed[i].advance;
        if (breakBetweenCharacters && i > lineStart && BreaksBetween(chars[i - 1].code, code))
            lastBreak = i - 1;
        // Break after the last blank (or between characters of a script without blanks) and
        // carry the started word to the next line; a word with no break before it on its line
        // stays whole and runs past the edge.
        if (settings.wordWrap && !IsBlank(code) && x + advance > maxWidth && lastBreak >= lineStart) {
            finish(lineStart, lastBreak + 1);
            lineStart = lastBreak + 1;
            x = 0.0f;
            for (int j = lineStart; j < i; ++j) {
                placed[j].x = x;
                x += placed[j].advance;
            }
            lastBreak = -1;
        }
        placed[i].x = x;
        x += advance;
        if (BreaksAfter(code))
            lastBreak = i;
    }
    if (count > 0)
        finish(lineStart, count);
}

bool TextLayout::CutToFit(const TextSettings& settings, const UiRect& rect) {
    bool cut = false;
    // Lines past the bottom go when the label shrinks to fit: the last one kept ends in the
    // ellipsis. At least one line stays.
    if (settings.shrinkToFit && rect.height > 0.0f) {
        size_t kept = 0;
        float height = 0.0f;
        while (kept < lines.size() && (kept == 0 || height + lines[kept].skip <=
                                                        rect.height + fitTolerance)) {
            height += lines[kept].skip;
            ++kept;
        }
        if (kept < lines.size()) {
            lines.resize(kept);
            EndWithEllipsis(kept - 1, rect.width, true);
            cut = true;
        }
    }
    if (settings.wordWrap || settings.shrinkToFit) {
        for (size_t l = 0; l < lines.size(); ++l) {
            if (lines[l].width > rect.width + fitTolerance) {
                EndWithEllipsis(l, rect.width, false);
                cut = true;
            }
        }
    }
    return cut;
}

void TextLayout::EndWithEllipsis(size_t lineIndex, float maxWidth, bool dropTheRest) {
    Line& line = lines[lineIndex];
    const int count = static_cast<int>(chars.size());
    // The ellipsis takes the place of a character, so the characters keep the indexes they have
    // in the text: the last one that leaves room for it, or, when the lines after go, the
    // first one of the next line.
    const int last = dropTheRest && line.end < count ? line.end : line.end - 1;
    if (last < line.first)
        return;
    const auto penAt = [&](int k) {
        return k < line.end ? placed[k].x : placed[line.end - 1].x + placed[line.end - 1].advance;
    };
    const auto ellipsisAt = [&](int k) { return placed[k].atlas->Glyph(ellipsisCode).advance; };
    int carrier = line.first;
    for (int k = line.first; k <= last; ++k) {
        if (penAt(k) + ellipsisAt(k) <= maxWidth + fitTolerance)
            carrier = k;
    }
    // No blank between the last word kept and the ellipsis.
    while (carrier > line.first && IsBlank(chars[carrier - 1].code))
        --carrier;
    const float x = penAt(carrier);
    chars[carrier].code = ellipsisCode;
    placed[carrier].x = x;
    placed[carrier].advance = ellipsisAt(carrier);
    placed[carrier].hidden = false;
    const int hiddenEnd = dropTheRest ? count : line.end;
    for (int k = carrier + 1; k < hiddenEnd; ++k)
        placed[k].hidden = true;
    line.end = std::max(line.end, dropTheRest ? count : carrier + 1);
    line.width = x + placed[carrier].advance;
}

void TextLayout::Emit(const TextSettings& settings, const UiRect& rect, GlyphMesh& mesh) const {
    // Lines stack down from the top; the block is then aligned inside the rectangle.
    const float total = TotalHeight();
    const float top = rect.y + rect.height;
    float lineTop = top;
    if (settings.vertical == VerticalAlignment::Middle) {
        lineTop = rect.y + (rect.height + total) * 0.5f;
    } else if (settings.vertical == VerticalAlignment::Bottom) {
        lineTop = rect.y + total;
    }

    const size_t count = chars.size();
    mesh.characters.resize(count);
    float widest = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        widest = std::max(widest, line.width);
        float left = rect.x;
        if (settings.horizontal == HorizontalAlignment::Center) {
            left += (rect.width - line.width) * 0.5f;
        } else if (settings.horizontal == HorizontalAlignment::Right) {
            left += rect.width - line.width;
        }
        const float baseline = lineTop - line.ascent;
        for (int i = line.first; i < line.end; ++i) {
            const StyledChar& c = chars[i];
            const Placed& p = placed[i];
            TextCharacter& info = mesh.characters[i];
            info.code = c.code;
            info.line = static_cast<int>(l);
            info.vertexIndex = static_cast<int>(mesh.vertices.size());
            info.visible = false;
            if (p.hidden || IsBlank(c.code) || c.code < 32)
                continue;
            const GlyphInfo& glyph = p.atlas->Glyph(c.code);
            if (glyph.width == 0 || glyph.height == 0)
                continue;
            info.visible = true;
            const float x0 = left + p.x + static_cast<float>(glyph.left);
            const float x1 = x0 + static_cast<float>(glyph.width);
            const float y1 = baseline + static_cast<float>(glyph.top);
            const float y0 = y1 - static_cast<float>(glyph.height);
            mesh.vertices.insert(mesh.vertices.end(),
                                 {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
            const float u0 = static_cast<float>(glyph.x);
            const float v0 = static_cast<float>(glyph.y);
            const float u1 = u0 + static_cast<float>(glyph.width);
            const float v1 = v0 + static_cast<float>(glyph.height);
            mesh.uvs.insert(mesh.uvs.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
            mesh.atlases.push_back(p.atlas);
            mesh.colors.push_back(c.color);
            mesh.hasColor.push_back(c.hasColor ? 1 : 0);
        }
        lineTop -= line.skip;
    }
    mesh.lineCount = static_cast<int>(lines.size());
    mesh.textSize = {widest, total};
}

}  // namespace engine
