#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/AllocationCounter.h"
#include "UiTestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/desktop/SoftwareBackend.h"

using namespace engine;
using uitest::UiScene;

namespace {

struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
};

// Pixels noticeably darker than the white background.
InkBox Ink(const SoftwareBackend& backend) {
    InkBox box;
    for (int y = 0; y < backend.Height(); ++y) {
        for (int x = 0; x < backend.Width(); ++x) {
            if (backend.PixelAt(x, y).r > 0.5f)
                continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

InkBox DrawOnWhite(UiScene& s, SoftwareBackend& backend) {
    backend.Clear(Color(1, 1, 1));
    s.ui.Draw(backend);
    return Ink(backend);
}

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
           std::abs(a.b - b.b) < 0.02f;
}

}  // namespace

TEST(UiPixels, MovingACharactersVerticesMovesItsDrawnGlyph) {
    UiScene s;
    SoftwareBackend backend(540, 960);
    RichText& label = s.Element("label", {100, 1000, 800, 400}).Add<RichText>("I<b>-</b>", 200);
    label.SetColor(Color(0, 0, 0));
    // Only the I: hide the dash far off screen.
    std::vector<Vector3> moved = label.Vertices();
    for (int i = 4; i < 8; ++i)
        moved[i].x += 10000.0f;
    label.SetVertices(moved);
    const InkBox before = DrawOnWhite(s, backend);
    ASSERT_FALSE(before.Empty());

    // 120 canvas units right and 60 down are 60 and 30 pixels at this screen size.
    for (int i = 0; i < 4; ++i) {
        moved[i].x += 120.0f;
        moved[i].y -= 60.0f;
    }
    label.SetVertices(moved);
    const InkBox after = DrawOnWhite(s, backend);
    EXPECT_NEAR(after.minX - before.minX, 60, 1);
    EXPECT_NEAR(after.maxX - before.maxX, 60, 1);
    EXPECT_NEAR(after.minY - before.minY, 30, 1);

    // Moving only the first vertex (bottom-left) shears the glyph: the top edge stays put.
    moved[0].x -= 80.0f;
    label.SetVertices(moved);
    const InkBox sheared = DrawOnWhite(s, backend);
    EXPECT_LT(sheared.minX, after.minX - 20);
    EXPECT_NEAR(sheared.minY, after.minY, 1);
}

TEST(UiPixels, TestScreenShowsButtonsSliderAndStyledText) {
    UiScene s;
    SoftwareBackend backend(540, 960);
    const Color panelColor = Color::FromBytes(0x2B, 0x2D, 0x42);
    const Color accent = Color::FromBytes(0xFC, 0x9F, 0x5B);
    const Color track = Color::FromBytes(0x8D, 0x99, 0xAE);

    s.world.CreateObject("background", &s.canvas.Object()).Add<RectTransform>().Stretch();
    s.canvas.Object().Child(0)->Add<Image>(panelColor);

    SceneObject& title = s.Element("title", {140, 1450, 800, 360});
    RichText& titleText = title.Add<RichText>(
        "<b>Tilt</b><color=#FC9F5B>streak</color>\n<size=56><i>rich</i> text, "
        "<color=#7FDBFF>wrapped</color> inside its box</size>",
        110);
    titleText.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    const char* captions[] = {"Play", "Shop"};
    int clicks = 0;
    for (int i = 0; i < 2; ++i) {
        Button& button = s.AddButton(captions[i], {240, 1100.0f - i * 260.0f, 600, 180}, clicks);
        button.Object().Get<Image>()->SetColor(accent);
        Outline& outline = button.Object().Add<Outline>();
        outline.effectColor = Color(1, 1, 1, 1);
        outline.effectDistance = {6, -6};
        SceneObject& caption = s.world.CreateObject("caption", &button.Object());
        caption.Add<RectTransform>().Stretch();
        Text& text = caption.Add<Text>(captions[i], 72);
        text.SetColor(Color(0.1f, 0.1f, 0.15f));
        text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        if (i == 1)
            button.interactable = false;
    }

    SceneObject& bar = s.Element("slider", {140, 500, 800, 60});
    bar.Add<Image>(track);
    SceneObject& fillObject = s.world.CreateObject("fill", &bar);
    fillObject.Add<RectTransform>().Set({0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Image& fill = fillObject.Add<Image>(accent);
    bar.Add<Slider>(Ref<Image>(fill)).SetValue(0.6f);

    // Drawn the way the game draws it: a frame of the world, the UI as a render layer.
    s.world.AddSystem<RenderSystem>(backend).AddLayer(s.ui);
    s.world.Frame(1.0f / 60.0f);
    const char* dir = std::getenv("TILTSTREAK_SCREENSHOT_DIR");
    const std::filesystem::path png =
        std::filesystem::path(dir ? dir : ::testing::TempDir()) / "ui_test_screen.png";
    EXPECT_TRUE(backend.SavePng(png.string()));

    // Backend y runs down: canvas y 1190 (the Play button's middle) is pixel row 960 - 595.
    EXPECT_TRUE(Near(backend.PixelAt(140, 960 - 595), accent));
    // The disabled Shop button is tinted darker and half transparent over the panel.
    const Color shop = backend.PixelAt(140, 960 - 465);
    EXPECT_FALSE(Near(shop, accent));
    EXPECT_GT(shop.r, panelColor.r);
    // The fill ends at 60 % of the 400-pixel bar, which starts at pixel 70.
    EXPECT_TRUE(Near(backend.PixelAt(70 + 230, 960 - 265), accent));
    EXPECT_TRUE(Near(backend.PixelAt(70 + 250, 960 - 265), track));
    // Glyphs of the title: some pixels of the title box are neither panel colour nor black.
    int inked = 0;
    for (int y = 960 - 900; y < 960 - 750; ++y) {
        for (int x = 30; x < 510; ++x)
            inked += Near(backend.PixelAt(x, y), panelColor) ? 0 : 1;
    }
    EXPECT_GT(inked, 500);
}

TEST(UiPixels, DrawingUnchangedLabelsAllocatesNothing) {
    UiScene s;
    SoftwareBackend backend(540, 960);
    RichText& label = s.Element("label", {0, 0, 1000, 600})
                          .Add<RichText>("<b>Score</b> <color=#FF0000>12</color> of 40", 60);
    s.Element("box", {0, 700, 200, 200}).Add<Image>().SetColor(Color(0, 1, 0));
    s.ui.Draw(backend);
    s.ui.Draw(backend);
    const uint64_t built = label.RebuildCount();

    testsupport::AllocationCounter counter;
    for (int frame = 0; frame < 10; ++frame) {
        s.ui.Draw(backend);
        label.SetText("<b>Score</b> <color=#FF0000>12</color> of 40");
        label.CharacterCount();
    }
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(label.RebuildCount(), built);

    // Effects that rebuild every frame reuse the mesh's buffers as well.
    testsupport::AllocationCounter rebuilding;
    for (int frame = 0; frame < 10; ++frame) {
        label.ForceMeshUpdate();
        s.ui.Draw(backend);
    }
    EXPECT_EQ(rebuilding.Count(), 0u);
    EXPECT_EQ(label.RebuildCount(), built + 10);
}
