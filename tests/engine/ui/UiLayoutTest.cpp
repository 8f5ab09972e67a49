/*
 * Checks canvas scaling, element placement and slider fill against numbers worked out by hand.
 * Values are read straight after a change, with no Draw or Frame in between, so the getters must
 * reflect the current state. The screen size is shared by the whole process, so tests that change
 * it put 540 x 960 back at the end.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

using namespace engine;
using uitest::UiScene;

TEST(UiCanvas, ScalesToTheScreenByTheBlendedRatioAndFillsIt) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // The ratios to 1080 x 1920 are blended as powers, not averaged: 1080 x 960 gives 1 and 0.5,
    // so a match of 0.5 yields sqrt(0.5) = 0.7071 rather than 0.75. Match 0 takes the width's
    // ratio, 1 the height's.
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f},  {1080, 1920, 0.5f, 1.0f}, {1080, 960, 0.5f, 0.70710678f},
        {1080, 960, 0.0f, 1.0f}, {1080, 960, 1.0f, 0.5f},  {2160, 1920, 0.5f, 1.41421356f},
    };
    UiScene s;
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        s.canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.canvas.ScaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
        const UiRect root = s.canvas.RootRect();
        EXPECT_NEAR(root.width * c.scale, c.width, 1e-2f);
        EXPECT_NEAR(root.height * c.scale, c.height, 1e-2f);
    }
    Screen::SetSize(540, 960);
}

TEST(UiRectTransform, AnchorsPivotAndTheObjectTransformPlaceTheElement) {
    UiScene s;
    // A panel inset 100 units from every edge; a badge in its top-right corner.
    SceneObject& panel = s.world.CreateObject("panel", &s.canvas.Object());
    panel.Add<RectTransform>().Stretch(100.0f);
    SceneObject& badge = s.world.CreateObject("badge", &panel);
    RectTransform& rt = badge.Add<RectTransform>();
    rt.Set({1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20});

    // Rect is measured from the element's own pivot: the panel is 1080 - 200 = 880 wide around a
    // central pivot, so it starts at -440, while the badge lies wholly left of and below its
    // top-right pivot.
    EXPECT_EQ(panel.Get<RectTransform>()->Rect(), (UiRect{-440, -860, 880, 1720}));
    EXPECT_EQ(rt.Rect(), (UiRect{-200, -100, 200, 100}));
    // Pivot at (1080 - 100 - 10, 1920 - 100 - 20) canvas units, half that in pixels.
    const Vector2 pivot = rt.ScreenPosition();
    EXPECT_NEAR(pivot.x, 485.0f, 1e-3f);
    EXPECT_NEAR(pivot.y, 900.0f, 1e-3f);
    // In pixels the badge covers x 385 to 485 and y 850 to 900, so x = 380 misses by 5 until the
    // scale doubles.
    EXPECT_TRUE(rt.ContainsScreenPoint({440, 880}));
    EXPECT_FALSE(rt.ContainsScreenPoint({380, 880}));

    // Scale and rotation act about the pivot: doubled, the badge reaches twice as far left.
    badge.transform.SetLocalScale({2, 2, 1});
    EXPECT_TRUE(rt.ContainsScreenPoint({380, 880}));
    badge.transform.SetLocalScale({1, 1, 1});
    badge.transform.SetLocalRotation(Quaternion::AboutZ(90.0f));
    // Turned a quarter counter-clockwise, what lay left of the pivot now lies below it.
    EXPECT_TRUE(rt.ContainsScreenPoint({pivot.x + 25.0f, pivot.y - 90.0f}));
    EXPECT_FALSE(rt.ContainsScreenPoint({440, 880}));

    // The stretched panel follows the screen's aspect.
    Screen::SetSize(1080, 1920);
    EXPECT_NEAR(panel.Get<RectTransform>()->ScreenCenter().x, 540.0f, 1e-3f);
    Screen::SetSize(540, 960);
}

TEST(UiSlider, FillSpansTheValueOfItsParentWidth) {
    UiScene s;
    SceneObject& bar = s.Element("bar", {0, 0, 800, 40});
    SceneObject& fillObject = s.world.CreateObject("fill", &bar);
    fillObject.Add<RectTransform>().Set({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Image& fill = fillObject.Add<Image>();
    Slider& slider = bar.Add<Slider>(Ref<Image>(fill));

    // Values outside 0 to 1 are clamped: 1.5 fills all 800 units and -1 none. The last case also
    // sets the value checked after the loop.
    const float cases[][2] = {{0.25f, 200.0f}, {1.5f, 800.0f}, {-1.0f, 0.0f}, {0.5f, 400.0f}};
    for (const auto& [value, width] : cases) {
        slider.SetValue(value);
        EXPECT_NEAR(fillObject.Get<RectTransform>()->Rect().width, width, 1e-3f) << value;
    }
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}
