/*
 * Keeps one registry of live renderers for all worlds, plus a version counter that tells the
 * render system when its sorted list is stale.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
uint64_t nextCreationIndex = 0;
uint64_t orderVersion = 0;
}  // namespace

Renderer::Renderer() : creationIndex(nextCreationIndex++), registryIndex(Registry().size()) {
    Registry().push_back(this);
    ++orderVersion;
}

Renderer::~Renderer() {
    // Swap-remove keeps unregistering O(1); draw order comes from sorting, not from here.
    auto& renderers = Registry();
    // Destroying A in [A, B, C] leaves [C, B], with C's stored index changed from 2 to 0. If this
    // is already the last entry, it overwrites itself and is then popped.
    Renderer* last = renderers.back();
    renderers[registryIndex] = last;
    last->registryIndex = registryIndex;
    renderers.pop_back();
    ++orderVersion;
}

void Renderer::SetSortingOrder(int order) {
    // Setting the same order again must not bump the version, or it would force a needless
    // re-sort.
    if (order == sortingOrder)
        return;
    sortingOrder = order;
    ++orderVersion;
}

bool Renderer::IsVisible() const {
    return enabled && IsActiveAndEnabled() && !Object().IsDestroying();
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

uint64_t Renderer::OrderVersion() {
    return orderVersion;
}

}  // namespace engine
