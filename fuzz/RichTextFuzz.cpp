// Rich text labels show translated sentences and typed names, so their markup is outside text.
#include <cmath>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "engine/ui/detail/TextLayout.h"
#include "engine/ui/detail/TextMarkup.h"

namespace {

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly two bytes are enough and test the empty text.
    if (size < 2)
        return 0;
    // The first two bytes choose the label's settings and width (its lowest bit: shrinking to
    // fit); the rest is its text.
    const uint8_t flags = data[0];
    // Ranges from 20 to 1040, so narrow boxes that force breaks or shrinking occur as well as wide
    // ones.
    const float width = 20.0f + 4.0f * data[1];
    const std::string_view text = fuzz::AsText(data + 2, size - 2);

    engine::StyledChar base;
    std::vector<engine::StyledChar> chars;
    engine::TextMarkup::Parse(text, (flags & 1) != 0, base, chars);
    // Markup may only remove characters: each styled character must account for at least one byte
    // of input.
    FUZZ_CHECK(chars.size() <= text.size());
    for (const auto& c : chars) {
        FUZZ_CHECK(c.code <= 0x10FFFF);
        FUZZ_CHECK(c.size >= 1.0f && c.size <= 500.0f);
    }

    engine::TextSettings settings;
    settings.markup = (flags & 1) != 0;
    settings.wordWrap = (flags & 2) != 0;
    settings.bold = (flags & 4) != 0;
    settings.italic = (flags & 8) != 0;
    // The shifted values are not masked, so the alignments share bits. Flags 0x53 give markup and
    // word wrap, horizontal 5 % 3 = 2, vertical 1 and font size 12 + 3 * 10 = 42.
    settings.horizontal = static_cast<engine::HorizontalAlignment>((flags >> 4) % 3);
    settings.vertical = static_cast<engine::VerticalAlignment>((flags >> 6) % 3);
    settings.fontSize = 12.0f + static_cast<float>(flags % 5) * 10.0f;
    settings.shrinkToFit = (data[1] & 1) != 0;
    settings.minFontSize = settings.fontSize / 2.0f;
    engine::UiRect rect{-width / 2, -200.0f, width, 400.0f};
    // The layout is kept across inputs while the mesh is new each time, so a result must not
    // depend on the text laid out before.
    static engine::TextLayout layout;
    engine::GlyphMesh mesh;
    layout.Build(text, settings, rect, mesh);

    // A text past the cap shows its start and an ellipsis.
    if (text.size() <= engine::TextLayout::maxShownBytes)
        FUZZ_CHECK(mesh.characters.size() == chars.size());
    else
        FUZZ_CHECK(mesh.characters.size() <= engine::TextLayout::maxShownBytes + 1);
    FUZZ_CHECK(mesh.fontScale > 0.0f && mesh.fontScale <= 1.0f);
    // Each quad owns four vertices, each vertex one uv, and each quad a single colour.
    FUZZ_CHECK(mesh.vertices.size() == 4 * static_cast<size_t>(mesh.QuadCount()));
    FUZZ_CHECK(mesh.uvs.size() == mesh.vertices.size());
    FUZZ_CHECK(mesh.colors.size() == static_cast<size_t>(mesh.QuadCount()));
    for (const auto& v : mesh.vertices)
        FUZZ_CHECK(Finite(v));
    // Walks the vertex indices: an invisible character takes no vertices but still records where
    // the next quad starts. Visible, invisible, visible must give 0, 4, 4 and end at 8.
    int next = 0;
    for (const auto& c : mesh.characters) {
        FUZZ_CHECK(c.line >= 0 && c.line < std::max(1, mesh.lineCount));
        FUZZ_CHECK(c.vertexIndex == next);
        if (c.visible)
            next += 4;
    }
    // Catches quads that belong to no character.
    FUZZ_CHECK(static_cast<size_t>(next) == mesh.vertices.size());
    return 0;
}
