/*
 * Renders one scene of sprites, a mesh and a particle with the software backend and checks the
 * colour of single pixels. World points are turned into pixels by a formula kept here, apart from
 * the camera's own, so a shift or a flip in the renderer shows up as a wrong colour. The screen
 * size is set first, one frame is run and the picture is saved; then the backend's pixels and the
 * file read back are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#include "support/StbImage.h"

#include "RenderTestScene.h"
#include "engine/render/desktop/SoftwareBackend.h"

using namespace engine;

namespace {

constexpr int screenWidth = 240;
constexpr int screenHeight = 360;
const Color background(0.08f, 0.10f, 0.25f);

// World point -> image pixel for a size-5 camera at the origin: 36 pixels per unit.
struct Pixel {
    int x;
    int y;
};
// Half the view is 5 units high and 5 * 240 / 360 = 3.33 wide; the product starts with a float, so
// nothing is lost to integer division. y is turned over because image rows count down: (0, 0.95)
// gives x 120 and y 145.8, cut to 145. Points must lie inside the view.
Pixel At(float wx, float wy) {
    return {static_cast<int>((wx / (5.0f * screenWidth / screenHeight) + 1.0f) * 0.5f * screenWidth),
            static_cast<int>((1.0f - wy / 5.0f) * 0.5f * screenHeight)};
}

SpriteRenderer& AddSprite(World& world, const Sprite& sprite, Vector2 at, const Color& color,
                          int order = 0, float scale = 1.0f, float degrees = 0.0f) {
    SceneObject& object = world.CreateObject("Sprite");
    object.transform.SetPosition(at);
    object.transform.SetLocalScale({scale, scale, 1.0f});
    object.transform.SetRotation(Quaternion::AboutZ(degrees));
    SpriteRendererDef def;
    def.sprite = sprite;
    def.color = color;
    def.sortingOrder = order;
    return object.Add<SpriteRenderer>(def);
}

std::filesystem::path ShotPath() {
    // Beside the test binaries, so it survives the run for a person to look at.
    const auto folder = std::filesystem::path(TILTSTREAK_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / "render_scene.png";
}

}  // namespace

TEST(Screenshot, SoftwareRendererDrawsSpritesMeshAndParticlesWhereTheCameraSays) {
    // Must be a named object: a temporary would put the old size back at once. Screen, backend and
    // At() have to agree on the size.
    rendertest::ScopedScreen screen(screenWidth, screenHeight);
    World world;
    auto owned = std::make_unique<SoftwareBackend>(screenWidth, screenHeight);
    // Taken before the move: the render system owns the backend from then on, and the test still
    // reads its pixels.
    SoftwareBackend& backend = *owned;
    RenderSystem& render = world.AddSystem<RenderSystem>(std::move(owned));
    CameraDef cameraDef;
    cameraDef.backgroundColor = background;
    rendertest::AddCamera(world, 0.0f, 0.0f, cameraDef);

    const Sprite disc = SpriteArt::Circle(128, 64.0f);
    const Sprite box = SpriteArt::RoundedBox(128, 128, 24.0f, 64.0f);
    // Created first but sorted above the green box it sits on.
    AddSprite(world, box, {1.5f, 2.5f}, Color(1.0f, 1.0f, 1.0f), 1, 0.5f);
    AddSprite(world, disc, {-1.5f, 2.5f}, Color(1.0f, 0.0f, 0.0f));
    AddSprite(world, box, {1.5f, 2.5f}, Color(0.1f, 0.8f, 0.2f));
    // Half white over the background gives 0.5 + 0.5 * 0.08 = 0.54 for red, the value checked
    // below.
    AddSprite(world, box, {-1.5f, -3.5f}, Color(1.0f, 1.0f, 1.0f, 0.5f), 0, 0.5f);
    // A 2 x 0.3 bar stood upright.
    AddSprite(world, SpriteArt::RoundedBox(128, 20, 4.0f, 64.0f), {2.8f, -3.5f},
              Color(0.9f, 0.1f, 0.9f), 0, 1.0f, 90.0f);
    AddSprite(world, disc, {0.0f, 0.3f}, Color(1.0f, 0.75f, 0.1f), 0, 0.75f);
    AddSprite(world, SpriteArt::Face(FaceStyle::Happy, 96, Color(0.1f, 0.1f, 0.12f), 64.0f),
              {0.0f, 0.3f}, Color(1.0f, 1.0f, 1.0f), 1);

    SceneObject& meshObject = world.CreateObject("Mesh");
    meshObject.transform.SetPosition({1.5f, -1.0f, 0.0f});
    const Color yellow(1.0f, 1.0f, 0.0f);
    meshObject.Add<MeshRenderer>(
        Mesh({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, {0, 1, 2},
             {yellow, yellow, yellow}));

    // One burst of a single particle, with no speed and a long life, so it still stands at its
    // object's position when the pixels are checked.
    ParticleSystemDef particles;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, 1}};
    particles.startSpeed = 0.0f;
    particles.startSize = 1.0f;
    particles.startLifetime = 10.0f;
    particles.startColor = Color(0.3f, 0.9f, 1.0f);
    SceneObject& effect = world.CreateObject("Particles");
    effect.transform.SetPosition({-1.5f, -1.0f, 0.0f});
    effect.Add<ParticleSystem>(particles);

    world.Frame(rendertest::frameSeconds);
    const std::filesystem::path path = ShotPath();
    // A picture left by an earlier run must not pass for this one.
    std::filesystem::remove(path);
    ASSERT_TRUE(render.SaveScreenshot(path.string()));

    // The green probe at y 1.75 lies between the green box's edge at 1.5 and the white one's at 2.
    // Left lying flat, the bar would reach from x 1.8 to 3.8 and cover the point beside it.
    const struct {
        const char* what;
        Pixel pixel;
        Color expected;
    } checks[] = {
        {"background", {4, 4}, background},
        {"red disc", At(-1.5f, 2.5f), {1.0f, 0.0f, 0.0f}},
        {"white box above", At(1.5f, 2.5f), {1.0f, 1.0f, 1.0f}},
        {"green box below", At(1.5f, 1.75f), {0.1f, 0.8f, 0.2f}},
        {"half white over background", At(-1.5f, -3.5f), {0.54f, 0.55f, 0.625f}},
        {"upright bar", At(2.8f, -2.8f), {0.9f, 0.1f, 0.9f}},
        {"beside the bar", At(2.2f, -3.5f), background},
        {"mesh", At(1.5f, -1.33f), yellow},
        {"particle", At(-1.5f, -1.0f), {0.3f, 0.9f, 1.0f}},
        {"orange disc under the face", At(0.0f, 0.95f), {1.0f, 0.75f, 0.1f}},
    };
    for (const auto& c : checks) {
        const Color got = backend.PixelAt(c.pixel.x, c.pixel.y);
        EXPECT_NEAR(got.r, c.expected.r, 0.02f) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 0.02f) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 0.02f) << c.what;
    }

    // The file holds the same picture.
    int w = 0, h = 0, channels = 0;
    stbi_uc* png = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, screenWidth);
    EXPECT_EQ(h, screenHeight);
    const Pixel red = At(-1.5f, 2.5f);
    const stbi_uc* p = png + (red.y * w + red.x) * 4;
    // Compared exactly, as packed bytes, unlike the colours above with their tolerance.
    EXPECT_EQ(Color::FromBytes(p[0], p[1], p[2], p[3]).ToRgba8(),
              backend.PixelAt(red.x, red.y).ToRgba8());
    stbi_image_free(png);
}
