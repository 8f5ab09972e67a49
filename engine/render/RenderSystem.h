#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/CameraShake.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderLayer.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class Renderer;
class World;

/// Draws the world every frame. Animate advances particles, trails and the camera shake; Render
/// clears with the main camera's background, draws the visible renderers through the main camera
/// (shake applied to the view only), then every layer in ascending order, then presents.
/// Either borrows a backend (the caller keeps it alive longer) or owns one.
class RenderSystem : public System {
public:
    explicit RenderSystem(RenderBackend& backend);
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    /// The render system of the current world; nullptr when it has none.
    static RenderSystem* Current();

    RenderBackend& Backend() const { return backend; }
    /// Sprite textures of this backend; layers use it to draw sprites too.
    TextureCache& Textures() { return textures; }
    CameraShake& Shake() { return shake; }

    /// Adds a layer drawn after the world (in ascending `Order()`); the caller keeps it alive until
    /// it is removed.
    void AddLayer(RenderLayer& layer);
    void RemoveLayer(RenderLayer& layer);

    /// The view the main camera draws with this frame, shake included (world units to pixels).
    ViewTransform MainView(const Camera& camera) const;
    /// Writes the last presented frame as a PNG; false when the backend cannot.
    bool SaveScreenshot(const std::string& path);

    /// What the last Render drew.
    struct FrameStats {
        int renderers = 0;
        int drawCalls = 0;
        int triangles = 0;
    };
    const FrameStats& LastFrame() const { return lastFrame; }

    void Animate(float deltaSeconds) override;
    void Render() override;
    void SceneUnloading() override;

private:
    std::unique_ptr<RenderBackend> owned;
    RenderBackend& backend;
    TextureCache textures;
    CameraShake shake;
    // Every renderer of the world in draw order, kept while no renderer comes, goes or changes
    // its order (most frames); each carries its sort key so a re-sort reads no renderer.
    struct DrawEntry {
        int order;
        uint64_t creation;
        Renderer* renderer;
    };
    void SortDrawOrder(const World* world);

    std::vector<RenderLayer*> layers;
    std::vector<RenderLayer*> orderedLayers;
    std::vector<Renderer*> animateList;
    std::vector<DrawEntry> drawOrder;
    const World* drawOrderWorld = nullptr;
    uint64_t drawOrderVersion = 0;
    bool drawOrderValid = false;
    DrawBatch batch;
    FrameStats lastFrame;
};

}  // namespace engine
