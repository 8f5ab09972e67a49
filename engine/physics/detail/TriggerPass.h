#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2DynamicTree;
class b2Shape;
class b2World;

namespace engine {

struct BodyLink;
class Collider2D;
class ContactTracker;

/// Finds what the trigger colliders overlap, outside the simulation's broad phase. Triggers sit
/// in one tree per collision layer and each one is looked up only in the layers its mask meets
/// (and among the solid shapes), so triggers that never meet each other cost nothing against
/// each other however densely they crowd. The pass runs at the start of each physics step, on
/// the poses the simulation's own contact update would see, and hands its enters, stays and
/// exits to the contact tracker; a removed collider's overlaps end silently, as for solids.
class TriggerPass {
public:
    TriggerPass();
    ~TriggerPass();
    TriggerPass(const TriggerPass&) = delete;
    TriggerPass& operator=(const TriggerPass&) = delete;

    /// Adds the trigger shape of `collider`, given in the frame of `body`; returns its handle.
    int32_t Add(Collider2D& collider, b2Body& body, const b2Shape& shape);
    /// Takes a trigger out; its overlaps end without hooks.
    void Remove(int32_t handle);
    /// Takes out every trigger on the body before the body is destroyed, telling their colliders.
    void BodyGone(BodyLink& link);
    /// Tests every trigger at its body's current pose and records the changes with `contacts`.
    void Run(b2World& world, ContactTracker& contacts);
    /// Trigger overlaps found by the last run.
    size_t TouchingCount() const;

private:
    struct Proxy;
    struct Pair;
    struct Candidate;
    class Finder;
    static constexpr int layerCount = 16;

    void AddLeaf(int32_t handle, int layer);
    /// Gives a leaf in the layer's tree to every trigger of that layer.
    void FillTree(int layer);
    void UpdateBounds(Proxy& proxy);
    void Find(int32_t self);
    void FindSolids(b2World& world, int32_t self);
    void TestCandidates();
    void Keep(Collider2D& x, bool xCircle, Collider2D& y, bool yCircle);
    static bool StillMeets(const Pair& pair);
    void Report(ContactTracker& contacts);

    std::vector<Proxy> proxies;
    std::vector<int32_t> freeHandles;
    std::array<std::unique_ptr<b2DynamicTree>, layerCount> trees;
    // Leaves in each layer's tree, and triggers whose mask has the layer. A tree gets its leaves
    // only once some trigger looks at its layer, so layers that nothing looks up cost nothing.
    std::array<int32_t, layerCount> layerCounts{};
    std::array<int32_t, layerCount> maskCounts{};
    // Sorted by key: pairs of triggers near each other, and those found new in this run.
    std::vector<Candidate> candidates;
    std::vector<Candidate> fresh;
    std::vector<Candidate> merged;
    // Sorted by key: this run's overlaps and the last run's.
    std::vector<Pair> found;
    std::vector<Pair> touching;
};

}  // namespace engine
