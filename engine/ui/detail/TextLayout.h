#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/GlyphMesh.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/detail/TextMarkup.h"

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
    /// Breaks lines at blanks to stay inside the width, and between the characters of scripts
    /// written without blanks (Chinese, Japanese) where their rules allow: no line starts with
    /// closing punctuation or a small kana, none ends with an opening bracket; a shrinking label
    /// breaks between those characters only when that keeps its text markedly larger. A word
    /// wider than the line is never broken: it shrinks the text (with shrinkToFit) or ends in an
    /// ellipsis.
    bool wordWrap = true;
    /// Multiplies the fonts' line skip.
    float lineSpacing = 1.0f;
    /// Interprets tags; off shows them as text.
    bool markup = true;
    /// Shrinks the text, markup sizes included, until it fits the rectangle's width and height,
    /// but not below `minFontSize`; what does not fit there either is cut with an ellipsis.
    bool shrinkToFit = false;
    /// Canvas units: the smallest base size shrinking goes to.
    float minFontSize = 0.0f;
};

/// Lays text out from real glyph metrics into a GlyphMesh. It keeps its scratch buffers, so a
/// warm layout of text no longer than before allocates nothing.
class TextLayout {
public:
    /// The most of a text one label shows (bytes of its UTF-8, markup included): far above any
    /// real text, so that a runaway one costs a bounded layout and mesh. Longer texts are cut
    /// between characters, outside any tag, and end in an ellipsis.
    static constexpr size_t maxShownBytes = 16 * 1024;

    /// Rebuilds `mesh` for `text` inside `rect` (the label's own space, canvas units, y up).
    /// A shrinking label takes the size at which `fitText` fits when one is given (the whole
    /// sentence a typewriter is still typing), else the size at which `text` fits.
    void Build(std::string_view text, const TextSettings& settings, const UiRect& rect,
               GlyphMesh& mesh, std::string_view fitText = {});

private:
    struct Placed {
        /// Set by the final measure only; the trial sizes of shrinking make no atlases.
        GlyphAtlas* atlas = nullptr;
        float x = 0.0f;
        float advance = 0.0f;
        float ascent = 0.0f;
        float skip = 0.0f;
        /// Cut away by an ellipsis: laid out nowhere, drawn not at all.
        bool hidden = false;
    };
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float skip = 0.0f;
    };
    void Parse(std::string_view text, const TextSettings& settings);
    void Measure(float scale, bool withAtlases);
    void BreakLines(const TextSettings& settings, float maxWidth);
    float TotalHeight() const;
    bool Fits(const UiRect& rect) const;
    float FittingScale(const TextSettings& settings, const UiRect& rect);
    /// The largest whole pixel size from `floor` to `largest` at which the text fits; 0 if none.
    int LargestFittingSize(const TextSettings& settings, const UiRect& rect, int floor,
                           int largest);
    bool HasBreaksBetweenCharacters() const;
    bool CutToFit(const TextSettings& settings, const UiRect& rect);
    void EndWithEllipsis(size_t lineIndex, float maxWidth, bool dropTheRest);
    void Emit(const TextSettings& settings, const UiRect& rect, GlyphMesh& mesh) const;

    std::vector<StyledChar> chars;
    std::vector<Placed> placed;
    std::vector<Line> lines;
    bool capped = false;
    /// Lines may break between characters of scripts without blanks; off while a shrinking
    /// label tries to fit without.
    bool breakBetweenCharacters = true;
};

}  // namespace engine
