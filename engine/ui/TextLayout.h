#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/GlyphMesh.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiRect.h"

namespace engine {

class GlyphAtlas;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// How a label lays out its text.
struct TextSettings {
    /// Canvas units (pixel size of the font at the reference resolution).
    float fontSize = 36.0f;
    bool bold = false;
    bool italic = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Breaks lines at blanks (or inside a word longer than the line) to stay inside the width.
    bool wordWrap = true;
    /// Multiplies the fonts' line skip.
    float lineSpacing = 1.0f;
    /// Interprets tags; off shows them as text.
    bool markup = true;
};

/// Lays text out from real glyph metrics into a GlyphMesh. It keeps its scratch buffers, so a
/// warm layout of text no longer than before allocates nothing.
class TextLayout {
public:
    /// The most of a text one label shows (bytes of its UTF-8, markup included): far above any
    /// real text, so that a runaway one costs a bounded layout and mesh. Longer texts are cut
    /// between characters, outside any tag, and end in an ellipsis.
    static constexpr size_t MaxShownBytes = 16 * 1024;

    /// Rebuilds `mesh` for `text` inside `rect` (the label's own space, canvas units, y up).
    void Build(std::string_view text, const TextSettings& settings, const UiRect& rect,
               GlyphMesh& mesh);

private:
    struct Placed {
        GlyphAtlas* atlas = nullptr;
        float x = 0.0f;
        float advance = 0.0f;
        int line = 0;
    };
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float skip = 0.0f;
    };
    void BreakLines(const TextSettings& settings, float maxWidth);

    std::vector<StyledChar> chars;
    std::vector<Placed> placed;
    std::vector<Line> lines;
};

}  // namespace engine
