#pragma once

#include <string_view>

#include "engine/ui/TextGraphic.h"

namespace engine {

/// A text label with inline markup: <b>, <i>, <color=#RRGGBB>, <size=N> (canvas units) and their
/// closers. Tags are not characters: CharacterCount, IsVisible and VertexIndex count the shown
/// text only. Unknown or malformed tags are shown as text.
class RichText : public TextGraphic {
public:
    explicit RichText(std::string_view text = {}, float fontSize = 36.0f)
        : TextGraphic(true, text, fontSize) {}
};

}  // namespace engine
