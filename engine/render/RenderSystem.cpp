/*
 * Turns the current world's renderers and the registered layers into one presented frame. Animate
 * steps time-driven state over a copied list, while Render walks a cached, sorted draw list
 * through a single batch and then hands the backend to the layers. The cache is keyed on the world
 * and on Renderer's order version, so sorting happens only after one of them changes. The texture
 * cache, the batch and the layers all work on the same backend, whether it is borrowed or owned.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Renderer::All() spans every world, so each user of it filters by address here; a null `world`
// matches no renderer.
bool InWorld(const Renderer& renderer, const World* world) {
    return &renderer.Object().GetWorld() == world;
}
}  // namespace

RenderSystem::RenderSystem(RenderBackend& backend)
    : backend(backend), textures(backend), batch(backend, textures, ViewTransform{}) {}

// `owned` is declared before the members built from `*owned`, so it is initialised first and
// destroyed after the batch and textures that refer to it.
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
    // An output of 0 x 0 becomes 1 x 1, so the view's pixel size is never zero.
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
    animateList.assign(Renderer::All().begin(), Renderer::All().end());
    for (Renderer* renderer : animateList) {
        const SceneObject& object = renderer->Object();
        if (InWorld(*renderer, world) && object.ActiveInHierarchy() && !object.IsDestroying()) {
            renderer->Animate(deltaSeconds);
        }
    }
    shake.Update(deltaSeconds);
}

void RenderSystem::SortDrawOrder(const World* world) {
    // Visibility is not part of the key: Render tests it per entry, so hiding or showing a
    // renderer needs no re-sort.
    if (drawOrderValid && drawOrderWorld == world && drawOrderVersion == Renderer::OrderVersion())
        return;
    drawOrder.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (InWorld(*renderer, world))
            drawOrder.push_back({renderer->SortingOrder(), renderer->CreationIndex(), renderer});
    }
    // Creation indices are unique, so no two entries tie and the unstable sort still gives one
    // fixed result. As (order, creation), the entries (0, 7), (-1, 9), (0, 3) become (-1, 9), (0,
    // 3), (0, 7).
    std::sort(drawOrder.begin(), drawOrder.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.order != b.order ? a.order < b.order : a.creation < b.creation;
    });
    drawOrderWorld = world;
    drawOrderVersion = Renderer::OrderVersion();
    drawOrderValid = true;
}

void RenderSystem::Render() {
    lastFrame = {};
    const Camera* camera = Camera::Main();
    // Without a main camera the frame is cleared to opaque black, the world is skipped and the
    // stats stay zero, but the layers still draw.
    backend.Clear(camera != nullptr ? camera->BackgroundColor() : Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (camera != nullptr) {
        SortDrawOrder(World::Current());
        batch.Begin(MainView(*camera));
        for (const DrawEntry& entry : drawOrder) {
            if (entry.renderer->IsVisible()) {
                entry.renderer->Draw(batch);
                ++lastFrame.renderers;
            }
        }
        // Layers draw straight to the backend, so triangles still waiting in the batch would
        // otherwise land on top of them.
        batch.Flush();
        lastFrame.drawCalls = batch.DrawCalls();
        lastFrame.triangles = batch.TriangleCount();
    }
    // Sorting a copy keeps `layers` in the order they were added, which the stable sort uses to
    // settle equal orders. Order() is read afresh each frame, so a layer may change it at any
    // time.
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
