/*
 * Checks which button takes a press and what happens to its click count and tint. Most tests hand
 * pixel positions straight to `PointerPressed`; the last one scripts a pointer and runs world
 * frames, where the input system comes ahead of the UI. A click fires on the press itself, so
 * counts are checked without a release. UiScene::Screen halves canvas units into pixels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiTestScene.h"
#include "engine/input/Input.h"

using namespace engine;
using uitest::UiScene;

TEST(UiPointer, TopmostButtonTakesTheClickAcrossSiblingsAndCanvases) {
    UiScene s;
    int backClicks = 0, frontClicks = 0, overlayClicks = 0;
    Button& back = s.AddButton("back", {100, 100, 400, 400}, backClicks);
    Button& front = s.AddButton("front", {300, 300, 400, 400}, frontClicks);

    // (350, 350) lies in both buttons, and the later sibling wins. (150, 150) is in `back` alone,
    // and (900, 900) is in neither, which gives null.
    EXPECT_EQ(s.ui.PointerPressed(UiScene::Screen({350, 350})), &front);
    EXPECT_EQ(s.ui.PointerPressed(UiScene::Screen({150, 150})), &back);
    EXPECT_EQ(s.ui.PointerPressed(UiScene::Screen({900, 900})), nullptr);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // A canvas made earlier but sorted higher draws on top, so it takes the press.
    Canvas& overlay = UiScene::MakeCanvas(s.world, "Overlay", 5);
    SceneObject& o = s.world.CreateObject("overlayButton", &overlay.Object());
    o.Add<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {200, 200}, {320, 320});
    // There is no Image on this object: a button takes presses over its rectangle, here 320 to 520
    // each way, even with nothing to draw.
    o.Add<Button>().onClick.AddListener([&] { ++overlayClicks; });
    s.ui.PointerPressed(UiScene::Screen({350, 350}));
    EXPECT_EQ(overlayClicks, 1);
    // The order is looked up at the next press, so the overlay now sits below the main canvas at 0
    // and `front` gets the click.
    overlay.sortingOrder = -1;
    s.ui.PointerPressed(UiScene::Screen({350, 350}));
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(frontClicks, 2);
}

TEST(UiPointer, ButtonThatCannotBeClickedIgnoresPressesAndLetsTheOneBelowTakeThem) {
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"disabled", [](Button& b) { b.SetEnabled(false); }},
        {"inactive", [](Button& b) { b.Object().SetActive(false); }},
        {"group not interactable",
         [](Button& b) { b.Object().Add<CanvasGroup>().interactable = false; }},
    };
    for (const auto& [name, lock] : cases) {
        SCOPED_TRACE(name);
        // A fresh scene for each case keeps one lock from carrying over into the next.
        UiScene s;
        int backClicks = 0, frontClicks = 0;
        s.AddButton("back", {100, 100, 400, 400}, backClicks);
        Button& front = s.AddButton("front", {100, 100, 400, 400}, frontClicks);
        lock(front);
        s.ui.PointerPressed(UiScene::Screen({200, 200}));
        // Calling Click directly is refused as well, so the lock does not depend on the press
        // being routed elsewhere.
        EXPECT_FALSE(front.Click());
        EXPECT_EQ(frontClicks, 0);
        EXPECT_EQ(backClicks, 1);
    }
}

TEST(UiPointer, GroupThatLetsRaysThroughStopsClicksOnEveryButtonBelowIt) {
    UiScene s;
    int behindClicks = 0, childClicks = 0, grandchildClicks = 0;
    // Covers the whole canvas and is created first, so it lies below the panel and catches
    // whatever falls through.
    s.AddButton("behind", {0, 0, 1080, 1920}, behindClicks);
    SceneObject& panel = s.Element("panel", {100, 100, 800, 800});
    CanvasGroup& group = panel.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    s.AddButton("child", {0, 0, 200, 200}, childClicks, &panel);
    // `inner` has no group of its own, so the grandchild shows that the panel's setting reaches
    // deeper levels. The grandchild starts at 100 + 400 = 500, which puts (550, 550) inside it.
    SceneObject& inner = s.Element("inner", {400, 400, 400, 400}, &panel);
    s.AddButton("grandchild", {0, 0, 100, 100}, grandchildClicks, &inner);

    s.ui.PointerPressed(UiScene::Screen({150, 150}));
    s.ui.PointerPressed(UiScene::Screen({550, 550}));
    EXPECT_EQ(childClicks, 0);
    EXPECT_EQ(grandchildClicks, 0);
    EXPECT_EQ(behindClicks, 2);

    // The flag takes effect at the next press: the same two points now hit the buttons, and
    // `behind` stays at 2.
    group.blocksRaycasts = true;
    s.ui.PointerPressed(UiScene::Screen({150, 150}));
    s.ui.PointerPressed(UiScene::Screen({550, 550}));
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(grandchildClicks, 1);
    EXPECT_EQ(behindClicks, 2);
}

TEST(UiPointer, ButtonTintsItsImageWhilePressedAndWhileLocked) {
    UiScene s;
    int clicks = 0;
    Button& button = s.AddButton("b", {0, 0, 100, 100}, clicks);
    Image& image = *button.Object().Get<Image>();
    image.SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));

    EXPECT_EQ(image.DrawnColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    s.ui.PointerPressed(UiScene::Screen({50, 50}));
    EXPECT_TRUE(button.IsPressed());
    // The tint multiplies the image's colour channel by channel, so green is 0.5 times the tint's
    // green.
    EXPECT_NEAR(image.DrawnColor().g, 0.5f * button.pressedColor.g, 1e-6f);
    s.ui.PointerReleased();
    EXPECT_EQ(image.DrawnColor(), image.GetColor());
    button.interactable = false;
    // The image's own alpha is 1, so the drawn alpha equals the tint's.
    EXPECT_NEAR(image.DrawnColor().a, button.disabledColor.a, 1e-6f);
    // The tint never changes the image's own colour, which colour fades work on.
    EXPECT_EQ(image.GetColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST(UiPointer, PressesComeFromTheFramesPointerInput) {
    UiScene s(true);
    int clicks = 0;
    Button& button = s.AddButton("b", {100, 100, 200, 200}, clicks);
    s.Scripted().TapPointer(UiScene::Screen({150, 150}));
    s.world.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetPointerDown()) << "the game does not see a press a button took";
    // The tap is over by this frame, so it must neither click again nor leave the button pressed.
    s.world.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    // Held: one click, pressed until the pointer goes up.
    s.Scripted().PressPointer(UiScene::Screen({150, 150}));
    // Three frames with the pointer down add a single click, from 1 to 2, because a press counts
    // when it begins and not while it lasts.
    for (int i = 0; i < 3; ++i)
        s.world.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button.IsPressed());
    s.Scripted().ReleasePointer();
    s.world.Frame(1.0f / 60.0f);
    EXPECT_FALSE(button.IsPressed());

    // The button ends at 300 canvas units, so this tap misses it and stays visible to the game
    // through Input.
    s.Scripted().TapPointer(UiScene::Screen({350, 350}));
    s.world.Frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Input::GetPointerDown()) << "a press beside every button is the game's";
}
