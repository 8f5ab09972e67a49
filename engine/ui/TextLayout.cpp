/*
 * Turns a text into positioned quads. Build parses it into styled characters, stores an atlas and
 * an advance for each, has BreakLines cut them into lines, then walks the lines downwards to write
 * the mesh. chars and placed run in parallel, one entry per character, and a line is a half-open
 * index range into both. BreakLines reads the stored atlases and advances, so it must run after
 * they are filled in, and it sets the x positions the quads need. Its lines together cover each
 * character exactly once.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

namespace {

// The no-break space 0xA0 counts as well, so lines can break there. Blanks get no quad and never
// trigger a wrap themselves.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x3000;
}

// Picks the atlas of a character, remembering the last one: runs of one style are the rule.
struct AtlasPicker {
    GlyphAtlas* atlas = nullptr;
    bool bold = false;
    bool italic = false;
    int size = 0;
    GlyphAtlas& For(const StyledChar& c) {
        const int pixelSize = std::max(1, static_cast<int>(std::lround(c.size)));
        // Compares the requested size, not the atlas's own: GlyphAtlas::For may clamp it or return
        // a nearby size, and comparing with that would repeat the lookup for every character.
        if (atlas == nullptr || c.bold != bold || c.italic != italic || pixelSize != size) {
            bold = c.bold;
            italic = c.italic;
            size = pixelSize;
            atlas = &GlyphAtlas::For(bold, italic, size);
        }
        return *atlas;
    }
};

}  // namespace

void TextLayout::Build(std::string_view text, const TextSettings& settings, const UiRect& rect,
                       GlyphMesh& mesh) {
    mesh.Clear();
    StyledChar base;
    base.size = settings.fontSize;
    base.bold = settings.bold;
    base.italic = settings.italic;
    const size_t shown = TextMarkup::ShownLength(text, MaxShownBytes, settings.markup);
    TextMarkup::Parse(text.substr(0, shown), settings.markup, base, chars);
    if (shown < text.size()) {
        // The ellipsis takes the style of the last character kept, or the label's own when parsing
        // left none.
        StyledChar ellipsis = chars.empty() ? base : chars.back();
        ellipsis.code = U'\u2026';
        chars.push_back(ellipsis);
    }

    const size_t count = chars.size();
    placed.resize(count);
    AtlasPicker picker;
    for (size_t i = 0; i < count; ++i) {
        const StyledChar& c = chars[i];
        GlyphAtlas& atlas = picker.For(c);
        Placed& p = placed[i];
        p.atlas = &atlas;
        if (c.code == '\n' || c.code == '\r' || c.code < 32) {
            // A tab is four spaces wide wherever it stands, with no tab stops; other control
            // characters take no width.
            p.advance = c.code == '\t' ? atlas.Glyph(' ').advance * 4.0f : 0.0f;
        } else {
            p.advance = atlas.Glyph(c.code).advance;
        }
    }
    BreakLines(settings, rect.width);

    // Lines stack down from the top; the block is then aligned inside the rectangle.
    float total = 0.0f;
    for (const Line& line : lines)
        total += line.skip;
    const float top = rect.y + rect.height;
    float lineTop = top;
    if (settings.vertical == VerticalAlignment::Middle) {
        // Half of the spare height goes above the block: with y 0, height 100 and total 40 the
        // first line starts at 70, leaving 30 on either side. A block taller than the rectangle
        // spills equally at top and bottom.
        lineTop = rect.y + (rect.height + total) * 0.5f;
    } else if (settings.vertical == VerticalAlignment::Bottom) {
        lineTop = rect.y + total;
    }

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
            // Set before the blank check, so an invisible character holds the index where the next
            // quad starts. In "ab c" both the blank and the c get 8.
            info.vertexIndex = static_cast<int>(mesh.vertices.size());
            info.visible = false;
            if (IsBlank(c.code) || c.code < 32)
                continue;
            const GlyphInfo& glyph = p.atlas->Glyph(c.code);
            // A glyph without pixels, such as one the atlas had no room for, is not drawn, but its
            // advance still spaces the line.
            if (glyph.width == 0 || glyph.height == 0)
                continue;
            info.visible = true;
            const float x0 = left + p.x + static_cast<float>(glyph.left);
            const float x1 = x0 + static_cast<float>(glyph.width);
            // glyph.top counts up from the baseline to the quad's upper edge: baseline 50, top 12
            // and height 15 give y from 47 to 62.
            const float y1 = baseline + static_cast<float>(glyph.top);
            const float y0 = y1 - static_cast<float>(glyph.height);
            mesh.vertices.insert(mesh.vertices.end(),
                                 {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
            const float u0 = static_cast<float>(glyph.x);
            const float v0 = static_cast<float>(glyph.y);
            const float u1 = u0 + static_cast<float>(glyph.width);
            const float v1 = v0 + static_cast<float>(glyph.height);
            // Texture coordinates are atlas pixels with v growing downwards, so the lower vertices
            // take v1. The order must match the vertices above: lower left, upper left, upper
            // right, lower right.
            mesh.uvs.insert(mesh.uvs.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
            // From here on one entry per quad, not per vertex: the quad at vertex index v uses
            // entry v / 4.
            mesh.atlases.push_back(p.atlas);
            mesh.colors.push_back(c.color);
            mesh.hasColor.push_back(c.hasColor ? 1 : 0);
        }
        lineTop -= line.skip;
    }
    mesh.lineCount = static_cast<int>(lines.size());
    mesh.textSize = {widest, total};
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
            // Mixed sizes share one baseline, so the tallest ascent and the largest skip in the
            // line count, trailing blanks included.
            line.ascent = std::max(line.ascent, static_cast<float>(placed[k].atlas->Ascent()));
            line.skip = std::max(line.skip, static_cast<float>(placed[k].atlas->LineSkip()));
        }
        line.skip *= settings.lineSpacing;
        lines.push_back(line);
    };

    int lineStart = 0;
    int lastBlank = -1;
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        const char32_t code = chars[i].code;
        if (code == '\n') {
            placed[i].x = x;
            // The line break belongs to the line it ends. A text ending in one gets a further,
            // empty line from the last finish call.
            finish(lineStart, i + 1);
            lineStart = i + 1;
            lastBlank = -1;
            x = 0.0f;
            continue;
        }
        const float advance = placed[i].advance;
        // Only a non-blank character past the edge wraps, and an exact fit stays. With width 50
        // and advances of 10, "abc defg" overflows at e: the first line ends after the blank with
        // width 30, d moves to x 0 and e follows at 10. Requiring i > lineStart keeps at least one
        // character on a line, however narrow the rectangle.
        if (settings.wordWrap && !IsBlank(code) && x + advance > maxWidth && i > lineStart) {
            if (lastBlank >= lineStart) {
                // Break after the last blank and carry the started word to the next line.
                finish(lineStart, lastBlank + 1);
                lineStart = lastBlank + 1;
                x = 0.0f;
                for (int j = lineStart; j < i; ++j) {
                    placed[j].x = x;
                    x += placed[j].advance;
                }
            }
            // A word longer than the line is broken between characters.
            if (x + advance > maxWidth && i > lineStart) {
                finish(lineStart, i);
                lineStart = i;
                x = 0.0f;
            }
            lastBlank = -1;
        }
        placed[i].x = x;
        x += advance;
        if (IsBlank(code))
            lastBlank = i;
    }
    // An empty text gets no line at all, so its line count and size are zero.
    if (count > 0)
        finish(lineStart, count);
}

}  // namespace engine
