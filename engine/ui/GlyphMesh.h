#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GlyphAtlas;

/// One character of a laid-out label (markup excluded).
struct TextCharacter {
    char32_t code = 0;
    /// False for blanks, line breaks and characters without a glyph: they own no vertices.
    bool visible = false;
    /// Index of the first of the four vertices of a visible character; for others, the index the
    /// next visible character starts at.
    int vertexIndex = 0;
    /// Line the character was placed on, from 0 at the top.
    int line = 0;
};

/// The geometry of a laid-out label: four vertices per visible character in the label's own
/// space (canvas units relative to its pivot, y up), in the order bottom-left, top-left,
/// top-right, bottom-right.
struct GlyphMesh {
    std::vector<Vector3> vertices;
    /// Texture coordinates of each vertex in atlas pixels.
    std::vector<Vector2> uvs;
    /// Per quad (visible character): its atlas, markup colour and whether the markup set one.
    std::vector<GlyphAtlas*> atlases;
    std::vector<Color> colors;
    std::vector<uint8_t> hasColor;
    std::vector<TextCharacter> characters;
    int lineCount = 0;
    /// Width of the longest line and height of all lines (canvas units).
    Vector2 textSize{};
    /// The factor the font sizes were multiplied by to fit the rectangle (1 when they were not).
    float fontScale = 1.0f;
    /// True when the text ends early in an ellipsis: it did not fit, or it was too long to show.
    bool cut = false;

    int QuadCount() const { return static_cast<int>(atlases.size()); }
    void Clear() {
        vertices.clear();
        uvs.clear();
        atlases.clear();
        colors.clear();
        hasColor.clear();
        characters.clear();
        lineCount = 0;
        textSize = {};
        fontScale = 1.0f;
        cut = false;
    }
};

}  // namespace engine
