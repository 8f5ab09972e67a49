#include <gtest/gtest.h>

#include <string>

#include "UiTestScene.h"

using namespace engine;
using uitest::UiScene;

namespace {

// True when some line ends inside a word: the last character of a line and the first of the
// next are both letters of one word.
bool BreaksAWord(TextGraphic& label) {
    // Starts at 1 because each character is compared with the one before it; an empty or
    // one-letter label gives false.
    for (int i = 1; i < label.CharacterCount(); ++i) {
        const TextCharacter before = label.Character(i - 1);
        const TextCharacter after = label.Character(i);
        // Wrapping leaves the blank at the end of the upper line, so looking at the character
        // before the change of line is enough.
        if (after.line != before.line && before.code != U' ' && before.code != U'\n')
            return true;
    }
    return false;
}

}  // namespace

TEST(FitText, ShrinksInsteadOfBreakingWordsAndCutsOnlyBelowTheFloor) {
    const struct {
        const char* name;
        const char* text;
        Vector2 box;
        float floor;
        bool shrinks;
        bool cut;
        // 0: as many as the fitted size gives.
        int lines;
    } cases[] = {
        {"fits as it is", "Retry", {400, 100}, 20, false, false, 1},
        {"one word wider than the box", "NOCHMAL", {200, 100}, 20, true, false, 1},
        {"two words wrap at the blank", "Doppelte Münzen", {400, 150}, 20, false, false, 2},
        {"too many lines for the height", "one two three four five six", {260, 150}, 20, true,
         false, 0},
        {"markup sizes shrink with the text", "<size=120>big</size> small", {200, 100}, 10, true,
         false, 0},
        {"a word too wide at the floor", "Ausgerüstet", {100, 100}, 40, true, true, 1},
        {"lines past the bottom at the floor", "one two three four five six", {180, 60}, 40,
         true, true, 1},
    };
    for (const auto& c : cases) {
        UiScene s;
        RichText& label =
            s.Element("label", {0, 0, c.box.x, c.box.y}).Add<RichText>(c.text, 54.0f);
        label.SetBold(true);
        label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        label.SetShrinkToFit(true, c.floor);
        // Checks both directions: a text that already fits must stay at the full 54.
        EXPECT_EQ(label.FittedFontSize() < 54.0f, c.shrinks) << c.name;
        EXPECT_GE(label.FittedFontSize(), c.floor) << c.name;
        EXPECT_EQ(label.IsCut(), c.cut) << c.name;
        if (c.lines > 0) {
            EXPECT_EQ(label.LineCount(), c.lines) << c.name;
        }
        EXPECT_FALSE(BreaksAWord(label)) << c.name;
        // Inside the box, give or take a glyph's overhang past its advance.
        const uitest::Bounds ink = uitest::VertexBounds(label);
        // The label's rectangle starts at 0, 0, so the box's width and height are also its far
        // edges.
        EXPECT_GE(ink.minX, -2.0f) << c.name;
        EXPECT_LE(ink.maxX, c.box.x + 2.0f) << c.name;
        EXPECT_GE(ink.minY, -2.0f) << c.name;
        EXPECT_LE(ink.maxY, c.box.y + 2.0f) << c.name;
        if (c.cut) {
            // A cut is allowed only once shrinking is used up, so the size must be exactly the
            // floor.
            EXPECT_EQ(label.FittedFontSize(), c.floor) << c.name;
            bool ellipsis = false;
            // The ellipsis must also be visible, since a character can be in the layout without
            // having a glyph drawn.
            for (int i = 0; i < label.CharacterCount(); ++i)
                ellipsis = ellipsis || (label.Character(i).code == U'\u2026' && label.IsVisible(i));
            EXPECT_TRUE(ellipsis) << c.name;
        }
    }
}

TEST(FitText, ShrinksAsMuchAsNeededAndNoMore) {
    UiScene s;
    RichText& label = s.Element("label", {0, 0, 200, 100}).Add<RichText>("NOCHMAL", 54.0f);
    label.SetShrinkToFit(true, 10.0f);
    const float fitted = label.FittedFontSize();
    // Without a real shrink, the comparison with a label one pixel larger would say nothing about
    // the fit.
    ASSERT_LT(fitted, 54.0f);
    EXPECT_LE(label.TextSize().x, 200.0f);
    // One pixel larger no longer fits.
    RichText& larger = s.Element("larger", {0, 0, 200, 100}).Add<RichText>("NOCHMAL", fitted + 1);
    // With shrinking and wrapping off, the text stays on one line at the given size, so TextSize
    // gives its natural width.
    larger.SetShrinkToFit(false, 0.0f);
    larger.SetWordWrap(false);
    EXPECT_GT(larger.TextSize().x, 200.0f);
}

TEST(FitText, AGrowingTextKeepsTheSizeOfTheWholeSentenceItFitsTo) {
    const std::string sentence = "Steuere mit den Pfeilen oder WASD, Esc pausiert.";
    UiScene s;
    RichText& whole = s.Element("whole", {0, 0, 500, 120}).Add<RichText>(sentence, 50.0f);
    whole.SetShrinkToFit(true, 10.0f);
    const float wholeSize = whole.FittedFontSize();
    // If the sentence fitted at 50, both labels would stay at 50 and the equal sizes below would
    // prove nothing.
    ASSERT_LT(wholeSize, 50.0f);

    RichText& typed = s.Element("typed", {0, 0, 500, 120}).Add<RichText>("", 50.0f);
    typed.SetShrinkToFit(true, 10.0f);
    // The sentence given here decides the size, while SetText decides what shows. A single letter
    // alone would fit at 50, so without this the size would drop as the text grows.
    typed.SetFitText(sentence);
    for (size_t n : {size_t{1}, size_t{8}, size_t{20}, sentence.size()}) {
        // substr counts bytes, which is fine here because the sentence is plain ASCII and no
        // character can be split.
        typed.SetText(sentence.substr(0, n));
        EXPECT_EQ(typed.FittedFontSize(), wholeSize) << n;
    }
    // Shown in full, it is laid out exactly as the label that fits it by itself.
    ASSERT_EQ(typed.Vertices().size(), whole.Vertices().size());
    for (size_t i = 0; i < whole.Vertices().size(); ++i)
        EXPECT_EQ(typed.Vertices()[i].x, whole.Vertices()[i].x) << i;
}

// Chinese and Japanese have no blanks: their lines break between characters, though never
// before closing punctuation or a small kana, and a short label shrinks before it splits.
TEST(FitText, ChineseAndJapaneseBreakBetweenCharactersOnlyWhereTheirRulesAllow) {
    const std::u32string neverFirst = U"、。！ッャュョー";
    const struct {
        const char* name;
        const char* text;
        Vector2 box;
        bool shrinks;
        int minLines;
        int maxLines;
    } cases[] = {
        {"a sentence wraps at full size",
         "トゲトゲのボールと印のついたマスはよけよう。ダメージを受けるよ！",
         {600, 300},
         false,
         2,
         4},
        {"mixed with Latin", "矢印キーかWASDで操作、Escで一時停止。", {420, 300}, false, 2, 4},
        {"a short word shrinks instead of splitting", "メニュー", {150, 150}, true, 1, 1},
        {"simplified Chinese", "躲开尖刺球和标记的方块，碰到会受伤！", {400, 300}, false, 2, 4},
    };
    for (const auto& c : cases) {
        UiScene s;
        RichText& label = s.Element("label", {0, 0, c.box.x, c.box.y}).Add<RichText>(c.text, 54.0f);
        label.SetShrinkToFit(true, 20.0f);
        EXPECT_EQ(label.FittedFontSize() < 54.0f, c.shrinks) << c.name;
        EXPECT_FALSE(label.IsCut()) << c.name;
        EXPECT_GE(label.LineCount(), c.minLines) << c.name;
        EXPECT_LE(label.LineCount(), c.maxLines) << c.name;
        for (int i = 1; i < label.CharacterCount(); ++i) {
            const TextCharacter before = label.Character(i - 1);
            const TextCharacter after = label.Character(i);
            if (after.line != before.line) {
                EXPECT_EQ(neverFirst.find(after.code), std::u32string::npos)
                    << c.name << ": a line starts with character " << i;
            }
        }
        // Every character is drawn (from the fallback font) and stays in the box.
        for (int i = 0; i < label.CharacterCount(); ++i)
            EXPECT_TRUE(label.IsVisible(i)) << c.name << ": character " << i;
        const uitest::Bounds ink = uitest::VertexBounds(label);
        EXPECT_LE(ink.maxX, c.box.x + 2.0f) << c.name;
        EXPECT_GE(ink.minY, -2.0f) << c.name;
    }
}

// A character no font has (here one a player could type) shows the missing-glyph box rather
// than nothing; Japanese shows in its own glyphs, not that box.
TEST(FitText, ACharacterNoFontHasShowsAsABox) {
    UiScene s;
    RichText& label = s.Element("label", {0, 0, 600, 100}).Add<RichText>("A\U0001F47E日", 40.0f);
    label.SetWordWrap(false);
    ASSERT_EQ(label.CharacterCount(), 3);
    EXPECT_TRUE(label.IsVisible(1));
    EXPECT_TRUE(label.IsVisible(2));
    const auto width = [&](int i) {
        const auto& v = label.Vertices();
        const int at = label.Character(i).vertexIndex;
        return v[at + 2].x - v[at].x;
    };
    // The box is narrower than a full-width ideograph.
    EXPECT_GT(width(1), 5.0f);
    EXPECT_GT(width(2), width(1));
}

// Exactly five ideographs fit a line; the sixth character may not start the next one, so the
// fifth goes down with it.
TEST(FitText, ClosingPunctuationAndSmallKanaNeverStartALine) {
    // A katakana word stays whole too.
    for (const char* text : {"あいうえお。かきくけこ", "あいうえおッかきくけこ", "あいうえおーかき",
                             "一二三四五！六七", "一二三四五，六七", "あいうえカタカナ"}) {
        UiScene s;
        RichText& label = s.Element("label", {0, 0, 210, 400}).Add<RichText>(text, 40.0f);
        ASSERT_GT(label.LineCount(), 1) << text;
        int firstOfSecondLine = -1;
        for (int i = 0; i < label.CharacterCount() && firstOfSecondLine < 0; ++i) {
            if (label.Character(i).line == 1)
                firstOfSecondLine = i;
        }
        EXPECT_EQ(firstOfSecondLine, 4) << text;
    }
    // An opening bracket goes down with what it opens.
    UiScene s;
    RichText& label = s.Element("label", {0, 0, 210, 400}).Add<RichText>("一二三四「五」", 40.0f);
    EXPECT_EQ(label.Character(4).line, 1);
}
