#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

/// Settings of a new rich text label.
struct RichTextDef {
    std::string text{};
    /// Canvas units.
    float fontSize = 36.0f;
    Color color{};
    bool bold = false;
    bool italic = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Breaks lines at blanks to stay inside the width.
    bool wordWrap = true;
    /// Shrinks the text until it fits the rectangle, but not below `minFontSize` canvas units.
    bool shrinkToFit = false;
    float minFontSize = 0.0f;
};

/// A text label with inline markup: <b>, <i>, <color=#RRGGBB>, <size=N> (canvas units) and their
/// closers. Tags are not characters: CharacterCount, IsVisible and VertexIndex count the shown
/// text only. Unknown or malformed tags are shown as text.
class RichText : public TextGraphic {
public:
    explicit RichText(std::string_view text = {}, float fontSize = 36.0f)
        : TextGraphic(true, text, fontSize) {}
    explicit RichText(const RichTextDef& def) : TextGraphic(true, def.text, def.fontSize) {
        SetColor(def.color);
        SetBold(def.bold);
        SetItalic(def.italic);
        SetAlignment(def.horizontal, def.vertical);
        SetWordWrap(def.wordWrap);
        SetShrinkToFit(def.shrinkToFit, def.minFontSize);
    }
};

}  // namespace engine
