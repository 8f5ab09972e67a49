#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
bool InWorld(const Renderer& renderer, const World* world) {
    return &renderer.Object().GetWorld() == world;
}
}  // namespace

RenderSystem::RenderSystem(RenderBackend& backend)
    : backend(backend), textures(backend), batch(backend, textures, ViewTransform{}) {}

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : owned(std::move(backend)),
      backend(*owned),
      textures(*owned),
      batch(*owned, textures, ViewTransform{}) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::AddLayer(RenderLayer& layer) {
    if (std::find(layers.begin(), layers.end(), &layer) == layers.end())
        layers.push_back(&layer);
}

void RenderSystem::RemoveLayer(RenderLayer& layer) {
    layers.erase(std::remove(layers.begin(), layers.end(), &layer), layers.end());
}

ViewTransform RenderSystem::MainView(const Camera& camera) const {
    ViewTransform view;
    view.centre = camera.GetTransform().Position().xy() + shake.PositionOffset().xy();
    view.halfExtents = camera.HalfExtents();
    view.rotationDegrees = shake.RotationOffset();
    view.pixelWidth = std::max(1, backend.Width());
    view.pixelHeight = std::max(1, backend.Height());
    return view;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    return backend.SavePng(path);
}

void RenderSystem::Animate(float deltaSeconds) {
    const World* world = World::Current();
    // A copy: an effect's animation must not see the registry shift under it.
    drawList.assign(Renderer::All().begin(), Renderer::All().end());
    for (Renderer* renderer : drawList) {
        const SceneObject& object = renderer->Object();
        if (InWorld(*renderer, world) && object.ActiveInHierarchy() && !object.IsDestroying()) {
            renderer->Animate(deltaSeconds);
        }
    }
    shake.Update(deltaSeconds);
}

void RenderSystem::Render() {
    lastFrame = {};
    const Camera* camera = Camera::Main();
    backend.Clear(camera != nullptr ? camera->BackgroundColor() : Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (camera != nullptr) {
        const World* world = World::Current();
        drawList.clear();
        for (Renderer* renderer : Renderer::All()) {
            if (InWorld(*renderer, world) && renderer->IsVisible())
                drawList.push_back(renderer);
        }
        std::sort(drawList.begin(), drawList.end(), [](const Renderer* a, const Renderer* b) {
            if (a->SortingOrder() != b->SortingOrder())
                return a->SortingOrder() < b->SortingOrder();
            return a->CreationIndex() < b->CreationIndex();
        });
        batch.Begin(MainView(*camera));
        for (const Renderer* renderer : drawList)
            renderer->Draw(batch);
        batch.Flush();
        lastFrame.renderers = static_cast<int>(drawList.size());
        lastFrame.drawCalls = batch.DrawCalls();
        lastFrame.triangles = batch.TriangleCount();
    }
    orderedLayers = layers;
    std::stable_sort(
        orderedLayers.begin(), orderedLayers.end(),
        [](const RenderLayer* a, const RenderLayer* b) { return a->Order() < b->Order(); });
    for (RenderLayer* layer : orderedLayers)
        layer->Draw(backend);
    backend.Present();
}

void RenderSystem::SceneUnloading() {
    shake.Clear();
}

}  // namespace engine
