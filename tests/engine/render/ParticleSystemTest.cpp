/*
 * Checks how many particles a ParticleSystem keeps alive over time and where they are drawn.
 * ParticleScene joins a World, a RenderSystem and a backend that records vertices, and steps them
 * in frames of fixed length so that counts can be predicted. Tests of numbers read ParticleCount,
 * while tests of position render and turn the recorded vertices back into world units. Those also
 * set a 500 x 500 screen and add a camera before rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderTestScene.h"

using namespace engine;
using rendertest::frameSeconds;

namespace {

// Keeps the vertices it is given so a test can see where particles were drawn.
class RecordingBackend : public NullBackend {
public:
    RecordingBackend() : NullBackend(500, 500) {}
    void DrawGeometry(TextureId texture, const RenderVertex* v, int count, const int* indices,
                      int indexCount) override {
        // The base class still gets the call. The vertices are copied and pile up over calls, so a
        // test must clear them before the render it wants to look at.
        NullBackend::DrawGeometry(texture, v, count, indices, indexCount);
        vertices.insert(vertices.end(), v, v + count);
    }
    std::vector<RenderVertex> vertices;
};

// The order of the members matters: render is initialised from world and backend, so both must be
// declared above it.
struct ParticleScene {
    World world;
    RecordingBackend backend;
    RenderSystem& render = world.AddSystem<RenderSystem>(backend);

    ParticleSystem& Add(const ParticleSystemDef& def) {
        return world.CreateObject("Effect").Add<ParticleSystem>(def);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(frameSeconds);
    }
};

// With no steady rate every particle comes from the single burst at time 0, which makes the counts
// exact.
ParticleSystemDef BurstOnly(int count, float lifetime) {
    ParticleSystemDef def;
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, count}};
    def.startLifetime = lifetime;
    def.duration = 5.0f;
    def.looping = false;
    return def;
}

}  // namespace

TEST(ParticleSystem, ABurstMakesItsCountAndTheyDieAfterTheirLifetime) {
    ParticleScene scene;
    ParticleSystem& effect = scene.Add(BurstOnly(25, 0.5f));
    EXPECT_TRUE(effect.IsPlaying());
    scene.Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 25u);
    // 0.5 s is 30 frames after the burst of frame 1.
    scene.Frames(28);
    // Frame 29 is just short of the lifetime and frame 32 just past it, which leaves room for
    // rounding in the summed frame times.
    EXPECT_EQ(effect.ParticleCount(), 25u);
    scene.Frames(3);
    EXPECT_EQ(effect.ParticleCount(), 0u);
    scene.render.Render();
    EXPECT_EQ(scene.render.LastFrame().triangles, 0);
}

TEST(ParticleSystem, NonLoopingStopsAfterItsDurationLoopingRepeatsBursts) {
    ParticleScene scene;
    // A lifetime of 10 s outlasts the test, so the count equals the number of particles ever made.
    ParticleSystemDef once = BurstOnly(3, 10.0f);
    once.duration = 0.5f;
    ParticleSystem& single = scene.Add(once);
    ParticleSystemDef repeat = once;
    repeat.looping = true;
    ParticleSystem& looping = scene.Add(repeat);

    // One frame beyond 1.0 s, so that the third cycle has begun: 3 bursts of 3 make 9.
    scene.Frames(61);
    EXPECT_FALSE(single.IsPlaying());
    EXPECT_EQ(single.ParticleCount(), 3u);
    EXPECT_TRUE(looping.IsPlaying());
    // Cycles begin at 0, 0.5 and 1.0 s.
    EXPECT_EQ(looping.ParticleCount(), 9u);
}

TEST(ParticleSystem, RateOverTimeCanChangeWhilePlayingAndStopKeepsLiveParticles) {
    ParticleScene scene;
    ParticleSystemDef def;
    def.rateOverTime = 30.0f;
    // The whole test takes 180 frames, 3 s, so no particle dies and the count only reflects the
    // rates.
    def.startLifetime = 5.0f;
    ParticleSystem& effect = scene.Add(def);
    scene.Frames(60);
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 30.0, 1.0);

    effect.SetRateOverTime(0.0f);
    scene.Frames(60);
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 30.0, 1.0);

    effect.SetRateOverTime(120.0f);
    scene.Frames(30);
    // Half a second at 120 a second adds 60 to the 30 already alive.
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 90.0, 2.0);

    effect.Stop();
    const size_t live = effect.ParticleCount();
    scene.Frames(30);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), live);
}

TEST(ParticleSystem, WaitsForPlayWithoutPlayOnAwakeAndHonoursTheParticleCap) {
    ParticleScene scene;
    ParticleSystemDef def = BurstOnly(50, 1.0f);
    def.playOnAwake = false;
    def.maxParticles = 20;
    ParticleSystem& effect = scene.Add(def);
    // The idle frames must not use up the burst, whose time of 0 counts from Play.
    scene.Frames(10);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), 0u);

    effect.Play();
    scene.Frames(1);
    // The burst of 50 is cut to the cap of 20.
    EXPECT_EQ(effect.ParticleCount(), 20u);
}

TEST(ParticleSystem, ParticlesStartInsideTheCircleAndFlyOutward) {
    rendertest::ScopedScreen screen(500, 500);
    ParticleScene scene;
    rendertest::AddCamera(scene.world);
    ParticleSystemDef def = BurstOnly(200, 5.0f);
    def.shapeRadius = 1.0f;
    def.startSpeed = 2.0f;
    ParticleSystem& effect = scene.Add(def);
    effect.Object().transform.SetPosition({2.0f, -1.0f, 0.0f});

    // Distance of each drawn quad's centre from the emitter (500 px show 10 world units).
    auto distances = [&] {
        // Drops what earlier renders left behind, so that only this one is measured.
        scene.backend.vertices.clear();
        scene.render.Render();
        std::vector<float> out;
        const auto& v = scene.backend.vertices;
        // Each particle is a quad of 4 vertices, and their average is its centre.
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            const float px = (v[i].x + v[i + 1].x + v[i + 2].x + v[i + 3].x) / 4.0f;
            const float py = (v[i].y + v[i + 1].y + v[i + 2].y + v[i + 3].y) / 4.0f;
            // At 50 px a unit with the origin mid-screen, and y growing downwards in the vertices.
            // The emitter at (2, -1) is drawn at (350, 300): 350 / 50 - 5 = 2 and 5 - 300 / 50 =
            // -1.
            const Vector2 world{px / 50.0f - 5.0f, 5.0f - py / 50.0f};
            out.push_back((world - Vector2{2.0f, -1.0f}).Length());
        }
        return out;
    };
    scene.Frames(1);
    const std::vector<float> atBirth = distances();
    ASSERT_EQ(atBirth.size(), 200u);
    float farthest = 0.0f;
    for (float d : atBirth)
        farthest = std::max(farthest, d);
    EXPECT_LE(farthest, 1.0f + 1e-3f);
    // Spread over the disc, not piled on its centre or rim.
    EXPECT_GT(farthest, 0.9f);

    // Half a second later each has flown 1 unit straight out.
    scene.Frames(30);
    const std::vector<float> later = distances();
    // The sizes must match before the loop, which pairs particles by index and relies on the draw
    // order staying the same.
    ASSERT_EQ(later.size(), 200u);
    // The distance grows by the full 2 x 0.5 = 1 unit only if a particle flies straight away from
    // the centre; any sideways motion would make it less.
    for (size_t i = 0; i < later.size(); ++i)
        EXPECT_NEAR(later[i], atBirth[i] + 1.0f, 1e-2f);
}

TEST(ParticleSystem, LocalSpaceParticlesFollowTheEmitterWorldSpaceOnesStay) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "world");
        rendertest::ScopedScreen screen(500, 500);
        ParticleScene scene;
        rendertest::AddCamera(scene.world);
        ParticleSystemDef def = BurstOnly(1, 5.0f);
        // Without speed of its own, the particle can only be moved by its emitter.
        def.startSpeed = 0.0f;
        def.localSpace = local;
        ParticleSystem& effect = scene.Add(def);
        scene.Frames(1);
        effect.Object().transform.SetPosition({3.0f, 0.0f, 0.0f});
        scene.backend.vertices.clear();
        // No frame runs between the move and the render, so a local particle must take its
        // emitter's position when drawn. Its centre is then at 400 px, 400 / 50 - 5 = 3, while a
        // world-space one stays at 250 px, which is 0.
        scene.render.Render();
        const auto& v = scene.backend.vertices;
        ASSERT_EQ(v.size(), 4u);
        // 500 px show 10 world units, centred on the origin.
        const float centreX = (v[0].x + v[1].x + v[2].x + v[3].x) / 4.0f / 50.0f - 5.0f;
        EXPECT_NEAR(centreX, local ? 3.0f : 0.0f, 1e-3f);
    }
}
