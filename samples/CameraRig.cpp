// The camera rig scrolling screen by screen after a target that sweeps across five screens, and
// now and then focusing on a marker and zooming back out.
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/render/Render.h"
#include "game/effects/CameraManager.h"
#include "samples/SampleRegistry.h"
#include "samples/SampleScene.h"

namespace tiltstreak {
namespace {

// Sweeps its object back and forth along x, `reach` world units each way.
class Sweeper : public engine::Behaviour {
public:
    float reach = 12.0f;
    void OnFrame() override {
        const float x = reach * engine::Mathf::Sin(0.4f * engine::Time::time());
        GetTransform().SetPosition({x, -0.6f, 0});
    }
};

// Every 12 s (scaled): focus on the marker for 4 s, then back to the normal zoom. Logs the screen
// cell whenever it changes, so a headless run shows the rig at work.
class RigDemo : public engine::Behaviour {
public:
    engine::Ref<CameraManager> rig;
    engine::Ref<engine::SceneObject> marker;
    float shownCell = 0.0f;

    void OnFirstFrame() override { StartRoutine(Cycle()); }
    void OnLateFrame() override {
        if (rig && rig->edgeX != shownCell) {
            shownCell = rig->edgeX;
            engine::Log::Info("camera cell " + std::to_string(static_cast<int>(shownCell)));
        }
    }
    engine::Routine Cycle() {
        co_await engine::Seconds(8.0f);
        engine::Log::Info("focus on the marker");
        rig->StartRoutine(rig->Focus(marker, 2.5f, 6.0f));
        co_await engine::Seconds(4.0f);
        engine::Log::Info("zoom back out");
        rig->StartRoutine(rig->Unfocus(6.0f));
        StartRoutine(Cycle());
    }
};

void Build(engine::World& world) {
    engine::Camera& camera = sample::AddCamera(world, 5.0f);
    auto& rig = camera.Object().Add<CameraManager>();
    rig.cameraState = CameraState::TargetEdgeScrolling;
    rig.trackState = TrackState::X;
    rig.minEdgeX = -2;
    rig.maxEdgeX = 2;

    // One tinted panel per screen cell, 2 x 5 x 9/16 world units apart.
    const float cellWidth = 2.0f * 5.0f * 9.0f / 16.0f;
    const engine::Sprite panel = engine::SpriteArt::RoundedBox(100, 180, 12, 20.0f);
    for (int cell = -2; cell <= 2; ++cell) {
        engine::SceneObject& tile = world.CreateObject("Cell " + std::to_string(cell));
        tile.transform.SetPosition({cell * cellWidth, 0, 0});
        const float shade = 0.3f + 0.1f * static_cast<float>(cell + 2);
        engine::SpriteRendererDef def;
        def.sprite = panel;
        def.color = engine::Color(shade, 0.35f, 0.6f - 0.08f * static_cast<float>(cell + 2));
        def.sortingOrder = -1;
        tile.Add<engine::SpriteRenderer>(def);
    }

    engine::SceneObject& marker = world.CreateObject("Marker");
    marker.transform.SetPosition({0, 0.9f, 0});
    engine::SpriteRendererDef ring;
    ring.sprite = engine::SpriteArt::Ring(80, 8, 100.0f);
    ring.color = engine::Color(1.0f, 0.85f, 0.3f);
    marker.Add<engine::SpriteRenderer>(ring);

    engine::SceneObject& target = world.CreateObject("Target");
    engine::SpriteRendererDef dot;
    dot.sprite = engine::SpriteArt::Circle(60, 100.0f);
    dot.color = engine::Color(0.95f, 0.4f, 0.35f);
    dot.sortingOrder = 1;
    target.Add<engine::SpriteRenderer>(dot);
    target.Add<Sweeper>();
    rig.cameraTarget = target;

    auto& demo = world.CreateObject("Demo").Add<RigDemo>();
    demo.rig = rig;
    demo.marker = marker;
}

const bool registered = SampleRegistry::Add(
    "camera-rig", "camera rig: edge scrolling after a moving target, focus and unfocus", Build);

}  // namespace
}  // namespace tiltstreak
