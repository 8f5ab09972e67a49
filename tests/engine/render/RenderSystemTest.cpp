/*
 * Runs the render system over small worlds and checks what reaches its backend. The journal
 * backend turns clears, draws and presents into strings, and the test layers add their own, so a
 * whole frame can be compared as a list; a sprite's red channel serves as its name there. Other
 * tests read the counts of the last frame, or a trail's points as frames go by.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestScene.h"

using namespace engine;
using rendertest::frameSeconds;

namespace {

// Notes the order in which the backend is used.
class JournalBackend : public NullBackend {
public:
    void Clear(const Color& color) override {
        cleared = color;
        journal.push_back("clear");
    }
    void DrawGeometry(TextureId texture, const RenderVertex* v, int count, const int* indices,
                      int indexCount) override {
        NullBackend::DrawGeometry(texture, v, count, indices, indexCount);
        // One entry per draw call, naming each quad by its red channel in percent.
        std::string entry = "world";
        // A quad takes four vertices, and its first one gives the name. Adding 0.5 rounds before
        // the cut to int, so a red stored a little under 0.30 still reads 30. Reds of 0.40 and
        // 0.20 in one call give "world:40,20".
        for (int i = 0; i < count; i += 4) {
            entry += (i == 0 ? ":" : ",") +
                     std::to_string(static_cast<int>(v[i].color.r * 100.0f + 0.5f));
        }
        journal.push_back(entry);
    }
    void Present() override { journal.push_back("present"); }
    Color cleared{};
    std::vector<std::string> journal;
};

class NamedLayer : public RenderLayer {
public:
    NamedLayer(int order, std::string name) : order(order), name(std::move(name)) {}
    int Order() const override { return order; }
    void Draw(RenderBackend& backend) override {
        // The cast is unchecked: a NamedLayer may be added only to a render system whose backend
        // is a JournalBackend.
        static_cast<JournalBackend&>(backend).journal.push_back("layer:" + name);
    }

private:
    int order;
    std::string name;
};

SpriteRenderer& AddSprite(World& world, const Sprite& sprite, float red, int order) {
    SpriteRendererDef def;
    def.sprite = sprite;
    def.color = Color(red, 0.0f, 0.0f);
    def.sortingOrder = order;
    return world.CreateObject("Sprite").Add<SpriteRenderer>(def);
}

}  // namespace

TEST(RenderSystem, ClearsDrawsBySortingThenCreationOrderThenLayersThenPresents) {
    World world;
    JournalBackend backend;
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);
    CameraDef def;
    def.backgroundColor = Color(0.2f, 0.3f, 0.4f);
    rendertest::AddCamera(world, 0.0f, 0.0f, def);

    // Two sprites per texture: neighbours in draw order that share one go in one draw call.
    const Sprite a = SpriteArt::Circle(8);
    const Sprite b = SpriteArt::RoundedBox(8, 8, 2.0f);
    AddSprite(world, a, 0.10f, 2);
    AddSprite(world, b, 0.20f, 0);
    AddSprite(world, a, 0.30f, 0);
    AddSprite(world, b, 0.40f, -1);
    AddSprite(world, a, 0.50f, 0).SetEnabled(false);
    AddSprite(world, a, 0.60f, 0).Object().SetActive(false);
    NamedLayer top(10, "top");
    NamedLayer under(5, "under");
    NamedLayer gone(7, "gone");
    render.AddLayer(top);
    render.AddLayer(gone);
    render.AddLayer(under);
    render.RemoveLayer(gone);

    // Drops whatever was noted during the set-up, so the list holds one frame.
    backend.journal.clear();
    render.Render();
    // By sorting order 40 (-1) comes first, then 20 and 30 (both 0, in creation order), then 10
    // (2). 40 and 20 share texture b, 30 and 10 share a: two draw calls. 50 is disabled and 60
    // inactive. Layers go by their order, 5 before 10, not as added.
    const std::vector<std::string> expected = {"clear",       "world:40,20", "world:30,10",
                                               "layer:under", "layer:top",   "present"};
    EXPECT_EQ(backend.journal, expected);
    EXPECT_EQ(backend.cleared, def.backgroundColor);
    // The disabled and the inactive sprite are not counted; four quads make eight triangles.
    EXPECT_EQ(render.LastFrame().renderers, 4);
    EXPECT_EQ(render.LastFrame().triangles, 8);
    // Each sprite's pixels are uploaded once, however often they are drawn.
    EXPECT_EQ(backend.textureCount, 2);
    world.Frame(frameSeconds);
    EXPECT_EQ(backend.textureCount, 2);
}

TEST(RenderSystem, DrawOrderFollowsRenderersThatComeGoOrChangeTheirOrder) {
    World world;
    JournalBackend backend;
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);
    rendertest::AddCamera(world);
    const Sprite a = SpriteArt::Circle(8);
    SpriteRenderer& first = AddSprite(world, a, 0.10f, 0);
    SpriteRenderer& second = AddSprite(world, a, 0.20f, 0);
    SpriteRenderer& third = AddSprite(world, a, 0.30f, 0);
    const auto drawn = [&] {
        backend.journal.clear();
        render.Render();
        // Entry 0 is the clear. The sprites share a texture, so entry 1 names them all; with none
        // drawn it would be "present".
        return backend.journal.at(1);
    };
    EXPECT_EQ(drawn(), "world:10,20,30");
    first.SetSortingOrder(5);
    EXPECT_EQ(drawn(), "world:20,30,10");
    AddSprite(world, a, 0.40f, 1);
    EXPECT_EQ(drawn(), "world:20,30,40,10");
    world.Destroy(second.Object());
    world.Frame(frameSeconds);
    EXPECT_EQ(drawn(), "world:30,40,10");
    // Visibility is a matter of each frame, whatever order is kept.
    third.SetEnabled(false);
    EXPECT_EQ(drawn(), "world:40,10");
}

TEST(RenderSystem, QuadsOutsideTheViewOrFullyTransparentSendNoTriangles) {
    World world;
    NullBackend backend;
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);
    const Camera& camera = rendertest::AddCamera(world);
    const Vector2 half = camera.HalfExtents();
    // A 1 x 1 unit sprite.
    const Sprite box = SpriteArt::RoundedBox(100, 100, 4.0f);
    const auto at = [&](float x, float y, float alpha) {
        SpriteRenderer& sprite = AddSprite(world, box, 1.0f, 0);
        sprite.SetColor(Color(1.0f, 0.0f, 0.0f, alpha));
        sprite.GetTransform().SetPosition({x, y, 0.0f});
    };
    at(0.0f, 0.0f, 1.0f);
    // Centres off the view, edges still on it: drawn.
    at(half.x + 0.4f, 0.0f, 1.0f);
    at(0.0f, -half.y - 0.4f, 1.0f);
    // Wholly off the view, and fully transparent: not sent.
    at(half.x + 2.0f, 0.0f, 1.0f);
    // Within the view's width but above it: being off along one axis is enough. The sprite spans
    // half.y + 1.5 to half.y + 2.5.
    at(-half.x, half.y + 2.0f, 1.0f);
    at(0.0f, 0.0f, 0.0f);
    render.Render();
    // All six count as renderers, though three send nothing; the three drawn send two triangles
    // each.
    EXPECT_EQ(render.LastFrame().renderers, 6);
    EXPECT_EQ(render.LastFrame().triangles, 6);
}

TEST(RenderSystem, WithoutACameraClearsBlackAndStillDrawsLayers) {
    World world;
    JournalBackend backend;
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);
    AddSprite(world, SpriteArt::Circle(8), 1.0f, 0);
    NamedLayer ui(0, "ui");
    render.AddLayer(ui);
    backend.journal.clear();
    render.Render();
    // The sprite leaves no entry at all. The extra parentheses keep the macro from splitting the
    // list at its commas.
    EXPECT_EQ(backend.journal, (std::vector<std::string>{"clear", "layer:ui", "present"}));
    EXPECT_EQ(backend.cleared, Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(TrailRenderer, RecordsTheMovingObjectAndDropsPointsOlderThanItsTime) {
    World world;
    NullBackend backend;
    world.AddSystem<RenderSystem>(backend);
    rendertest::AddCamera(world);
    TrailRendererDef def;
    def.time = 0.25f;
    TrailRenderer& trail = world.CreateObject("Runner").Add<TrailRenderer>(def);
    Transform& transform = trail.GetTransform();

    // One second of movement, four times what the trail keeps, so old points have had to go.
    for (int i = 0; i < 60; ++i) {
        transform.SetPosition({i * 0.1f, 0.0f, 0.0f});
        world.Frame(frameSeconds);
    }
    // A point per frame, each kept for 0.25 s: 15 or 16 of them.
    EXPECT_GE(trail.PointCount(), 15u);
    // 0.25 s is just 15 frames of 1/60 s, so the oldest point sits right at the limit and rounding
    // decides whether it stays.
    EXPECT_LE(trail.PointCount(), 16u);
    EXPECT_GT(backend.triangleCount, 0);

    // Half a second, twice the trail's time, lets the points of the movement run out.
    for (int i = 0; i < 30; ++i)
        world.Frame(frameSeconds);
    // Standing still: only the point where it stopped is left.
    EXPECT_EQ(trail.PointCount(), 1u);
}
