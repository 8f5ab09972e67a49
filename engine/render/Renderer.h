#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class DrawBatch;

/// Base of everything drawn in world space through the main camera. A renderer has its own enabled
/// flag (it is not a behaviour); renderers draw in ascending sorting order, then creation order.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    /// Position among all renderers ever created; breaks sorting-order ties.
    uint64_t CreationIndex() const { return creationIndex; }
    /// Enabled, and its object active in the hierarchy and not being destroyed.
    bool IsVisible() const;

    /// Advances time-driven state by `deltaSeconds` scaled seconds; the render system calls it for
    /// every renderer on an active object, enabled or not.
    virtual void Animate(float /*deltaSeconds*/) {}
    /// Appends this renderer's triangles (world units) to `batch`.
    virtual void Draw(DrawBatch& batch) const = 0;

    /// Every live renderer of every world, in no particular order.
    static const std::vector<Renderer*>& All();
    /// Grows whenever a renderer is made or destroyed or changes its sorting order; while it
    /// stays the same, so does the draw order of every renderer.
    static uint64_t OrderVersion();

private:
    bool enabled = true;
    int sortingOrder = 0;
    uint64_t creationIndex;
    size_t registryIndex;
};

}  // namespace engine
