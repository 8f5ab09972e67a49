#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <set>
#include <string>

#include "UiTestScene.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/detail/GlyphAtlas.h"
#include "engine/ui/detail/TextMarkup.h"

using namespace engine;
using namespace std::string_literals;
using uitest::RecordingBackend;
using uitest::Bounds;
using uitest::UiScene;
using uitest::VertexBounds;

namespace {

RichText& Label(UiScene& s, std::string_view text, const UiRect& rect = {0, 0, 1000, 400}) {
    return s.Element("label", rect).Add<RichText>(text, 48.0f);
}

std::u32string Shown(TextGraphic& label) {
    std::u32string out;
    for (int i = 0; i < label.CharacterCount(); ++i)
        out += label.Character(i).code;
    return out;
}

}  // namespace

TEST(RichText, MarkupIsNoCharacterAndBlanksOwnNoVertices) {
    UiScene s;
    RichText& label = Label(s, "A<b>B</b> C");
    ASSERT_EQ(label.CharacterCount(), 4);
    EXPECT_EQ(Shown(label), U"AB C");
    const bool visible[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(label.IsVisible(i), visible[i]) << i;
    EXPECT_EQ(label.VertexIndex(0), 0);
    EXPECT_EQ(label.VertexIndex(1), 4);
    EXPECT_EQ(label.VertexIndex(3), 8);
    EXPECT_EQ(label.Vertices().size(), 12u);
    // Each visible character's four vertices frame its glyph, left to right along the line.
    const auto& v = label.Vertices();
    for (int q = 0; q < 3; ++q) {
        EXPECT_LT(v[q * 4].x, v[q * 4 + 2].x);
        EXPECT_LT(v[q * 4].y, v[q * 4 + 1].y);
        if (q > 0) {
            EXPECT_GT(v[q * 4].x, v[(q - 1) * 4].x);
        }
    }
    // The bold B comes from the bold face's atlas.
    EXPECT_NE(label.Mesh().atlases[1], label.Mesh().atlases[0]);
    EXPECT_EQ(label.Mesh().atlases[2], label.Mesh().atlases[0]);
    EXPECT_FALSE(label.IsVisible(4));
    EXPECT_EQ(label.VertexIndex(-1), -1);
}

TEST(RichText, KnownTagsNeverShowAndUnknownOrMalformedTagsShowAsText) {
    const std::pair<const char*, const char32_t*> cases[] = {
        {"<b>bold</b> <i>it</i>", U"bold it"},
        {"<color=#FF8800>hot</color>!", U"hot!"},
        {"<COLOR=#ff880080>x</Color>", U"x"},
        {"<size=80>big</size>", U"big"},
        {"<b><i><color=#102030>deep</color></i></b>", U"deep"},
        {"</b>stray", U"stray"},
        {"<wobbly>w</wobbly>", U"<wobbly>w</wobbly>"},
        {"<color=#GG0000>x", U"<color=#GG0000>x"},
        {"<color=red>x", U"<color=red>x"},
        {"<size=abc>x<size=0>", U"<size=abc>x<size=0>"},
        {"a < b > c", U"a < b > c"},
        {"<b", U"<b"},
        {"<<b>x", U"<x"},
        {"<<<b>x</b>>", U"<<x>"},
        {"<>", U"<>"},
        {"caf\xC3\xA9 \xFF!", U"caf\u00E9 \uFFFD!"},
    };
    UiScene s;
    RichText& label = Label(s, "");
    for (const auto& [text, shown] : cases) {
        label.SetText(text);
        EXPECT_EQ(Shown(label), std::u32string(shown)) << text;
    }
    // A plain label shows its tags.
    Text& plain = s.Element("plain", {0, 0, 1000, 100}).Add<Text>("<b>x</b>");
    EXPECT_EQ(Shown(plain), U"<b>x</b>");
}

TEST(RichText, AMegabyteOfOpenersWithoutACloserParsesInLinearTime) {
    // Each "<" used to search the rest of the text for its ">": seconds for one translated line.
    // A megabyte of "<" must cost about what a megabyte of plain letters does. Both fill the same
    // output, so the machine's load and memory speed fall on both alike; the clock is this
    // thread's CPU time, which other processes do not advance; the best of several turns, taken
    // in alternation, drops the turns that were disturbed anyway. A linear parser stays near 1x,
    // the searching one was thousands of times slower.
    constexpr size_t length = 1 << 20;
    const std::string openers(length, '<');
    const std::string letters(length, 'a');
    std::vector<StyledChar> chars;
    const auto cpuSeconds = [&](const std::string& text) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        TextMarkup::Parse(text, true, {}, chars);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        EXPECT_EQ(chars.size(), length);
        return static_cast<double>(end.tv_sec - start.tv_sec) +
               static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
    };
    // Untimed: the first parse also pays for the output's pages.
    TextMarkup::Parse(letters, true, {}, chars);
    double bestOpeners = 1e9;
    double bestLetters = 1e9;
    for (int turn = 0; turn < 3; ++turn) {
        bestLetters = std::min(bestLetters, cpuSeconds(letters));
        bestOpeners = std::min(bestOpeners, cpuSeconds(openers));
        if (bestOpeners < 8.0 * bestLetters)
            break;
    }
    EXPECT_LT(bestOpeners, 8.0 * bestLetters)
        << bestOpeners << " s for 1 MiB of openers, " << bestLetters << " s for 1 MiB of letters";
}

TEST(RichText, SizeTagAndColourTagStyleOnlyTheirRange) {
    UiScene s;
    RichText& label = Label(s, "a<size=96>a</size><color=#00FF00>a</color>a");
    const GlyphMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 4);
    const float small = mesh.vertices[1].y - mesh.vertices[0].y;
    const float big = mesh.vertices[5].y - mesh.vertices[4].y;
    EXPECT_NEAR(big / small, 2.0f, 0.2f);
    const uint8_t colored[] = {0, 0, 1, 0};
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(mesh.hasColor[q], colored[q]) << q;
    EXPECT_EQ(mesh.colors[2], Color(0, 1, 0));
}

TEST(RichText, WrapsInsideItsRectangleAndBreaksAtLineBreaks) {
    UiScene s;
    RichText& label = Label(s, "one two three four five six seven eight", {0, 0, 300, 1000});
    EXPECT_GT(label.LineCount(), 2);
    Bounds b = VertexBounds(label);
    const UiRect rect = label.Object().Get<RectTransform>()->Rect();
    EXPECT_GE(b.minX, rect.x);
    EXPECT_LE(b.maxX, rect.x + rect.width);
    // Words stay whole: every line starts with a letter that followed a blank.
    for (int i = 1; i < label.CharacterCount(); ++i) {
        if (label.Character(i).line != label.Character(i - 1).line) {
            EXPECT_EQ(label.Character(i - 1).code, U' ') << i;
        }
    }
    // A word wider than the line is not broken between letters: it ends in an ellipsis inside
    // the line.
    label.SetText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_LE(VertexBounds(label).maxX, rect.x + rect.width);
    EXPECT_TRUE(label.IsCut());
    const std::u32string shown = Shown(label);
    const size_t ellipsis = shown.find(U'\u2026');
    ASSERT_NE(ellipsis, std::u32string::npos);
    EXPECT_EQ(shown.substr(0, ellipsis), U"abcdefghijklmnopqrstuvwxyz"s.substr(0, ellipsis));
    EXPECT_GT(ellipsis, 5u);

    label.SetText("up\ndown");
    EXPECT_EQ(label.LineCount(), 2);
    EXPECT_FALSE(label.IsVisible(2));
    EXPECT_EQ(label.Character(3).line, 1);
    EXPECT_LT(label.Vertices()[8].y, label.Vertices()[0].y);
}

TEST(RichText, AlignsTheTextInsideItsRectangle) {
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float expectX;  // -1 left edge, 0 centre, 1 right edge
        float expectY;  // -1 bottom, 0 middle, 1 top
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, -1, 1},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0, 0},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, -1},
    };
    UiScene s;
    RichText& label = Label(s, "Mid", {0, 0, 1000, 400});
    const UiRect rect = label.Object().Get<RectTransform>()->Rect();
    for (const Case& c : cases) {
        label.SetAlignment(c.h, c.v);
        const Bounds b = VertexBounds(label);
        const float cx = (b.minX + b.maxX) * 0.5f;
        const float cy = (b.minY + b.maxY) * 0.5f;
        // Within a line's height (and a glyph's side bearing) of the expected edge.
        const float slackX = 10.0f, slackY = 60.0f;
        if (c.expectX < 0) {
            EXPECT_NEAR(b.minX, rect.x, slackX);
        }
        if (c.expectX == 0) {
            EXPECT_NEAR(cx, rect.Center().x, slackX);
        }
        if (c.expectX > 0) {
            EXPECT_NEAR(b.maxX, rect.x + rect.width, slackX);
        }
        if (c.expectY > 0) {
            EXPECT_NEAR(b.maxY, rect.y + rect.height, slackY);
        }
        if (c.expectY == 0) {
            EXPECT_NEAR(cy, rect.Center().y, slackY / 2);
        }
        if (c.expectY < 0) {
            EXPECT_NEAR(b.minY, rect.y, slackY);
        }
    }
}

TEST(RichText, RebuildsLazilyAndDrawsEditedVerticesUntilTheNextRebuild) {
    UiScene s;
    RichText& label = Label(s, "Hi");
    const GlyphMesh& mesh = label.Mesh();
    const uint64_t built = label.RebuildCount();
    label.SetText("Hi");
    label.Mesh();
    EXPECT_EQ(label.RebuildCount(), built);

    std::vector<Vector3> edited = mesh.vertices;
    for (Vector3& v : edited)
        v.y += 30.0f;
    label.SetVertices(edited);
    RecordingBackend backend;
    s.ui.Draw(backend);
    EXPECT_EQ(label.RebuildCount(), built);
    EXPECT_FLOAT_EQ(label.Vertices()[0].y, edited[0].y);

    label.ForceMeshUpdate();
    EXPECT_EQ(label.RebuildCount(), built + 1);
    EXPECT_FLOAT_EQ(label.Vertices()[0].y, edited[0].y - 30.0f);

    label.SetText("Ho");
    EXPECT_EQ(label.RebuildCount(), built + 1);
    EXPECT_EQ(label.Character(1).code, U'o');
    EXPECT_EQ(label.RebuildCount(), built + 2);
}

TEST(RichText, SizeTagsOfEveryValueShareABoundedSetOfGlyphAtlases) {
    // Each size has its own atlas of up to 8 MB; a translation may hold any number of sizes.
    UiScene s;
    RichText& label = Label(s, "");
    std::string text;
    for (int size = 100; size < 300; ++size)
        text += "<size=" + std::to_string(size) + ">Ag</size> ";
    LogCapture log;
    label.SetText(text);
    ASSERT_EQ(label.CharacterCount(), 600);
    std::set<const GlyphAtlas*> atlases;
    for (int size = 100; size < 300; ++size)
        atlases.insert(&GlyphAtlas::For(false, false, size));
    EXPECT_LE(atlases.size(), 96u);
    EXPECT_LE(log.CountContaining("Too many text sizes"), 1u);
    // Sizes past the budget still draw, at a size already in use.
    for (int i = 0; i < label.CharacterCount(); ++i)
        EXPECT_EQ(label.IsVisible(i), label.Character(i).code != U' ') << i;
}

TEST(RichText, PastTheAtlasBudgetAShrinkingLabelFitsAtASizeThatIsDrawn) {
    // Bold atlases at every fourth size, then the budget filled: a shrinking label must measure
    // at the size it will be drawn at, or it picks a size drawn larger and ends in an ellipsis.
    for (int size = 20; size <= 64; size += 4)
        GlyphAtlas::For(true, false, size);
    for (int size = 300; size < 400; ++size)
        GlyphAtlas::For(false, false, size);
    UiScene s;
    for (int width = 200; width < 420; width += 7) {
        RichText& label =
            s.Element("fitted" + std::to_string(width), {0, 0, static_cast<float>(width), 80})
                .Add<RichText>("Ausgerüstet", 64.0f);
        label.SetBold(true);
        label.SetShrinkToFit(true, 20.0f);
        EXPECT_FALSE(label.IsCut()) << width;
    }
}

TEST(RichText, GlyphsAreRasterisedOnFirstUseSoABigSizeShowingDigitsStaysSmall) {
    // A countdown-sized face: holding all of ASCII at this size would take megabytes.
    UiScene s;
    RichText& label = s.Element("count", {0, 0, 1000, 600}).Add<RichText>("3", 333.0f);
    label.SetBold(true);
    label.Mesh();
    const GlyphAtlas& atlas = GlyphAtlas::For(true, false, 333);
    ASSERT_TRUE(atlas.IsLoaded());
    EXPECT_GT(label.Vertices().size(), 0u);
    // One line of glyphs, a byte a pixel; all of printable ASCII at this size took 32 MB.
    EXPECT_EQ(atlas.Coverage().size(), static_cast<size_t>(atlas.Width()) * atlas.Height());
    EXPECT_LE(atlas.Coverage().size(), 1u << 20);
    const int heightForOne = atlas.Height();

    label.SetText("3 2 1 Go!");
    label.Mesh();
    EXPECT_GE(atlas.Height(), heightForOne);
    for (int i = 0; i < label.CharacterCount(); ++i)
        EXPECT_EQ(label.IsVisible(i), label.Character(i).code != U' ') << i;
}

TEST(RichText, AnAtlasThatGrewReplacesItsTextureAndTheOldOneIsFreed) {
    UiScene s;
    RichText& label = s.Element("label", {0, 0, 1000, 400}).Add<RichText>("ab", 61.0f);
    RecordingBackend backend;
    s.ui.Draw(backend);
    ASSERT_EQ(backend.texturesCreated, 1);
    const TextureId first = backend.calls.back().texture;

    // A letter no other text used grows the atlas: the old texture goes, the glyphs draw from
    // the new one.
    label.SetText("ab \u02AC");
    s.ui.Draw(backend);
    EXPECT_EQ(backend.texturesCreated, 2);
    EXPECT_EQ(backend.texturesDestroyed, (std::vector<TextureId>{first}));
    EXPECT_EQ(backend.calls.back().texture, 2u);

    // Nothing new: nothing uploaded or freed.
    s.ui.Draw(backend);
    EXPECT_EQ(backend.texturesCreated, 2);
    EXPECT_EQ(backend.texturesDestroyed.size(), 1u);
}
