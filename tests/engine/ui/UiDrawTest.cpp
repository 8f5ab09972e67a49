/*
 * Draws small scenes through `ui.Draw` into a RecordingBackend and checks the order, colour and
 * position of the vertices it kept. QuadCorners picks one vertex in four, so each entry stands for
 * one quad. The recorded calls pile up from one Draw to the next, so a test that draws twice
 * clears them in between.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using uitest::RecordingBackend;
using uitest::UiScene;

namespace {
Image& Quad(UiScene& s, const char* name, const UiRect& rect, const Color& color,
            SceneObject* parent = nullptr) {
    return s.Element(name, rect, parent).Add<Image>(color);
}
}  // namespace

TEST(UiDraw, CanvasesDrawBySortingOrderAndChildrenAfterTheirParents) {
    UiScene s;
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), white(1, 1, 1);
    // Its image is created before the other quads, but order 3 sorts above the scene's own canvas
    // at 0, so white must still come last.
    Canvas& top = UiScene::MakeCanvas(s.world, "Top", 3);
    s.world.CreateObject("topImage", &top.Object()).Add<Image>(white);
    Image& parent = Quad(s, "parent", {0, 0, 100, 100}, red);
    Quad(s, "child", {0, 0, 50, 50}, green, &parent.Object());
    Quad(s, "sibling", {200, 0, 100, 100}, blue);

    RecordingBackend backend;
    s.ui.Draw(backend);
    std::vector<Color> order;
    for (const RenderVertex& v : backend.QuadCorners())
        order.push_back(v.color);
    EXPECT_EQ(order, (std::vector<Color>{red, green, blue, white}));
    // Flat quads in a row share one batch, across canvases too.
    EXPECT_EQ(s.ui.LastDrawCalls(), 1);

    // Backend pixels: y down, half the canvas units. The parent's lower-left corner comes first.
    const RenderVertex first = backend.QuadCorners()[0];
    EXPECT_FLOAT_EQ(first.x, 0.0f);
    EXPECT_FLOAT_EQ(first.y, 960.0f);
    // Vertex 2 is the opposite corner, canvas (100, 100): x is 100 * 0.5 = 50 and y is 960 - 50 =
    // 910.
    EXPECT_FLOAT_EQ(backend.calls[0].vertices[2].x, 50.0f);
    EXPECT_FLOAT_EQ(backend.calls[0].vertices[2].y, 910.0f);
}

TEST(UiDraw, GroupAlphaMultipliesDownTheTreeAndHiddenThingsDrawNothing) {
    UiScene s;
    SceneObject& outer = s.Element("outer", {0, 0, 500, 500});
    outer.Add<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = s.Element("inner", {0, 0, 400, 400}, &outer);
    CanvasGroup& innerGroup = inner.Add<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    Image& image = Quad(s, "image", {0, 0, 100, 100}, Color(1, 1, 1, 0.8f), &inner);
    Image& hidden = Quad(s, "hidden", {0, 0, 100, 100}, Color(1, 1, 1));
    hidden.SetEnabled(false);

    RecordingBackend backend;
    s.ui.Draw(backend);
    ASSERT_EQ(backend.QuadCorners().size(), 1u);
    // 0.5 * 0.5 from the two groups, times the image's own 0.8; EffectiveAlpha below leaves the
    // image's colour out and stops at 0.25.
    EXPECT_FLOAT_EQ(backend.QuadCorners()[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image.Object()), 0.25f);

    // One zero in the chain makes the product zero, and the quad is then left out rather than sent
    // with alpha 0.
    innerGroup.alpha = 0.0f;
    backend.calls.clear();
    s.ui.Draw(backend);
    EXPECT_TRUE(backend.calls.empty());
}

TEST(UiDraw, OutlineDrawsFourShiftedCopiesInItsColourBehindTheGraphic) {
    UiScene s;
    Image& image = Quad(s, "image", {100, 100, 100, 100}, Color(1, 1, 1, 0.5f));
    Outline& outline = image.Object().Add<Outline>();
    outline.effectColor = Color(0, 0, 0, 1);
    outline.effectDistance = {4, -4};

    RecordingBackend backend;
    s.ui.Draw(backend);
    const auto corners = backend.QuadCorners();
    ASSERT_EQ(corners.size(), 5u);
    // The image's lower-left corner is at canvas (100, 100): backend (50, 910).
    std::vector<std::pair<float, float>> shifts;
    for (int i = 0; i < 4; ++i) {
        // The outline's alpha of 1 is multiplied by the image's 0.5, so an outline fades with its
        // graphic.
        EXPECT_EQ(corners[i].color, Color(0, 0, 0, 0.5f));
        shifts.emplace_back(corners[i].x - 50.0f, corners[i].y - 910.0f);
    }
    // The order of the four copies among themselves is left open; they just have to come before
    // the graphic at index 4.
    std::sort(shifts.begin(), shifts.end());
    EXPECT_EQ(shifts, (std::vector<std::pair<float, float>>{{-2, -2}, {-2, 2}, {2, -2}, {2, 2}}));
    EXPECT_EQ(corners[4].color, Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(corners[4].x, 50.0f);

    outline.SetEnabled(false);
    backend.calls.clear();
    s.ui.Draw(backend);
    EXPECT_EQ(backend.QuadCorners().size(), 1u);
}

TEST(UiDraw, LabelColourTintsGlyphsThatNoColourTagColoured) {
    UiScene s;
    RichText& label =
        s.Element("label", {0, 0, 1000, 200}).Add<RichText>("a<color=#00FF00>b</color>", 40.0f);
    label.SetColor(Color(1, 0, 0, 0.5f));
    RecordingBackend backend;
    s.ui.Draw(backend);
    const auto corners = backend.QuadCorners();
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].color, Color(1, 0, 0, 0.5f));
    // The tag replaces the label's red, green and blue, but the label's alpha of 0.5 still
    // applies, so fading a label fades its tagged text too.
    EXPECT_EQ(corners[1].color, Color(0, 1, 0, 0.5f));
    EXPECT_NE(backend.calls[0].texture, 0u);
}
