#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "UiTestScene.h"
#include "engine/render/NullBackend.h"

using namespace engine;
using uitest::RecordingBackend;
using uitest::UiScene;

namespace {

std::string Repeated(std::string_view piece, size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += piece;
    return text;
}

std::u32string Shown(const GlyphMesh& mesh) {
    std::u32string out;
    for (const TextCharacter& c : mesh.characters)
        out += c.code;
    return out;
}

// Top and bottom rows (backend pixels, y down) of every glyph quad drawn, in drawing order.
std::vector<std::pair<float, float>> DrawnQuadRows(float labelBottom) {
    UiScene s;
    std::string text;
    for (int line = 0; line < 24; ++line)
        text += "line " + std::to_string(line) + "\n";
    s.Element("tall", {100, labelBottom, 800, 1800}).Add<RichText>(text, 60);
    RecordingBackend backend;
    s.ui.Draw(backend);
    std::vector<std::pair<float, float>> rows;
    for (const RecordingBackend::Call& call : backend.calls) {
        for (size_t q = 0; q + 3 < call.vertices.size(); q += 4) {
            float top = call.vertices[q].y, bottom = top;
            for (size_t k = 1; k < 4; ++k) {
                top = std::min(top, call.vertices[q + k].y);
                bottom = std::max(bottom, call.vertices[q + k].y);
            }
            rows.emplace_back(top, bottom);
        }
    }
    return rows;
}

}  // namespace

TEST(LongText, AMegabyteLabelIsLaidOutOncePerChangeCappedAndDrawsOnlyWhatIsOnScreen) {
    UiScene s;
    // The save-file sample's sheet: 800 x 600 canvas units in the middle of the canvas.
    Text& label = s.Element("sheet", {140, 660, 800, 600}).Add<Text>(Repeated("Tilty ", 1 << 20), 64);
    NullBackend backend(540, 960);
    s.ui.Draw(backend);
    const uint64_t layouts = label.RebuildCount();
    const long trianglesAfterFirst = backend.triangleCount;
    s.ui.Draw(backend);
    s.ui.Draw(backend);
    EXPECT_EQ(label.RebuildCount(), layouts);

    // What a label lays out stops far above any real text, and says it was cut.
    EXPECT_LE(label.CharacterCount(), static_cast<int>(TextLayout::maxShownBytes) + 1);
    EXPECT_EQ(label.Character(label.CharacterCount() - 1).code, U'\u2026');
    // At this size the whole canvas holds about 25 lines of 30 glyphs.
    const long glyphsPerFrame = (backend.triangleCount - trianglesAfterFirst) / 2 / 2;
    EXPECT_GT(glyphsPerFrame, 100);
    EXPECT_LT(glyphsPerFrame, 1500);

    label.SetText(label.GetText() + "!");
    s.ui.Draw(backend);
    EXPECT_EQ(label.RebuildCount(), layouts + 1);
}

TEST(LongText, GlyphsOffTheCanvasAreSkippedAndEveryOneOnItIsDrawn) {
    // All on the canvas, then the same label 1000 canvas units (500 pixels) lower, so that its
    // bottom lines fall below the screen.
    const auto whole = DrawnQuadRows(100.0f);
    const auto lowered = DrawnQuadRows(-900.0f);
    ASSERT_GT(whole.size(), 100u);
    size_t expected = 0;
    for (const auto& [top, bottom] : whole) {
        ASSERT_GE(top, 0.0f);
        ASSERT_LE(bottom, 960.0f);
        expected += top + 500.0f < 960.0f ? 1 : 0;
    }
    ASSERT_LT(expected, whole.size());
    EXPECT_EQ(lowered.size(), expected);
    for (const auto& [top, bottom] : lowered)
        EXPECT_LT(top, 960.0f);
}

TEST(LongText, TheCutFallsBetweenCharactersAndNeverInsideATag) {
    const size_t cap = TextLayout::maxShownBytes;
    const struct {
        const char* name;
        std::string text;
        bool markup;
        bool cut;
    } cases[] = {
        {"exactly as long as the cap", std::string(cap, 'a'), true, false},
        {"a two-byte letter across the cap", std::string(cap - 1, 'a') + "\u00E4tail", true, true},
        {"a four-byte sign across the cap", std::string(cap - 2, 'a') + "\U0001F600tail", false,
         true},
        {"a colour tag across the cap", std::string(cap - 6, 'a') + "<color=#FF0000>red</color>",
         true, true},
        {"bold text across the cap", std::string(cap - 10, 'a') + "<b>bold words</b>", true, true},
        {"a lone bracket before the cap", std::string(cap - 40, 'a') + "<" + std::string(80, 'b'),
         true, true},
    };
    TextLayout layout;
    GlyphMesh mesh;
    for (const auto& c : cases) {
        TextSettings settings;
        settings.markup = c.markup;
        settings.fontSize = 20;
        layout.Build(c.text, settings, {0, 0, 1e6f, 1e6f}, mesh);
        std::u32string shown = Shown(mesh);
        std::vector<StyledChar> all;
        TextMarkup::Parse(c.text, c.markup, StyledChar{}, all);
        ASSERT_FALSE(shown.empty()) << c.name;
        EXPECT_EQ(shown.back() == U'\u2026', c.cut) << c.name;
        if (c.cut)
            shown.pop_back();
        EXPECT_EQ(shown.find(U'\uFFFD'), std::u32string::npos) << c.name;
        // What shows is the start of what the whole text would show, character for character.
        ASSERT_LE(shown.size(), all.size()) << c.name;
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(shown[i], all[i].code) << c.name << " at " << i;
        EXPECT_GE(shown.size(), cap - 80) << c.name;
    }
}
