#pragma once

#include <string_view>

#include "engine/ui/TextGraphic.h"

namespace engine {

/// A plain text label: every character is shown as written, angle brackets included.
class Text : public TextGraphic {
public:
    explicit Text(std::string_view text = {}, float fontSize = 36.0f)
        : TextGraphic(false, text, fontSize) {}
};

}  // namespace engine
