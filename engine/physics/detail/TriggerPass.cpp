#include "engine/physics/detail/TriggerPass.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/BodyLink.h"
#include "engine/physics/detail/ContactTracker.h"

namespace engine {

struct TriggerPass::Proxy {
    // nullptr while the handle is free.
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    bool isCircle = true;
    b2CircleShape circle;
    b2PolygonShape polygon;
    // At the body's pose of the last run (world units).
    b2AABB aabb{};
    uint16_t category = 0;
    uint16_t mask = 0;
    // Its enlarged bounds: while the shape stays inside, it needs no new look-up.
    b2AABB fat{};
    // False while the body is out of the simulation.
    bool active = false;
    // Its enlarged bounds changed (or it is new) since the last run.
    bool moved = false;
    // The next trigger on the same body.
    int32_t next = -1;
    // Its leaf in each layer's tree, -1 in layers it does not belong to and in layers that no
    // trigger looks at.
    std::array<int32_t, layerCount> leaves{};

    const b2Shape& Shape() const {
        if (isCircle)
            return circle;
        return polygon;
    }
};

// One overlap, keyed by the two shapes' serials (low, high) so that a shape made again at the
// same address never continues an overlap of the old one.
struct TriggerPass::Pair {
    uint64_t low = 0;
    uint64_t high = 0;
    // In delivery order, with the serials they had.
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    uint64_t serialA = 0;
    uint64_t serialB = 0;

    bool operator<(const Pair& other) const {
        return std::tie(low, high) < std::tie(other.low, other.high);
    }
    bool SameAs(const Pair& other) const { return low == other.low && high == other.high; }
};

namespace {

BodyLink* LinkOf(b2Body& body) {
    return reinterpret_cast<BodyLink*>(body.GetUserData().pointer);
}

bool LayersMeet(uint16_t categoryA, uint16_t maskA, uint16_t categoryB, uint16_t maskB) {
    return (maskA & categoryB) != 0 && (maskB & categoryA) != 0;
}

// The simulation's own rule: one of them must be dynamic, and a joint that does not let its two
// bodies collide keeps them apart.
bool BodiesMeet(const b2Body& a, const b2Body& b) {
    if (&a == &b)
        return false;
    if (a.GetType() != b2_dynamicBody && b.GetType() != b2_dynamicBody)
        return false;
    for (const b2JointEdge* edge = a.GetJointList(); edge != nullptr; edge = edge->next) {
        if (edge->other == &b && !edge->joint->GetCollideConnected())
            return false;
    }
    return true;
}

// Bounds enlarged by the margin and stretched ahead along the last step's displacement, as the
// simulation's trees enlarge their leaves.
b2AABB Enlarged(const b2AABB& aabb, const b2Vec2& displacement) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat;
    fat.lowerBound = aabb.lowerBound - r;
    fat.upperBound = aabb.upperBound + r;
    const b2Vec2 d = b2_aabbMultiplier * displacement;
    if (d.x < 0.0f) {
        fat.lowerBound.x += d.x;
    } else {
        fat.upperBound.x += d.x;
    }
    if (d.y < 0.0f) {
        fat.lowerBound.y += d.y;
    } else {
        fat.upperBound.y += d.y;
    }
    return fat;
}

}  // namespace

// A pair of triggers whose enlarged bounds overlap: tested exactly on every run until the bounds
// part. Keyed by the shapes' serials, so a freed handle taken by a new shape never matches.
struct TriggerPass::Candidate {
    uint64_t low = 0;
    uint64_t high = 0;
    int32_t first = -1;
    int32_t second = -1;

    bool operator<(const Candidate& other) const {
        return std::tie(low, high) < std::tie(other.low, other.high);
    }
    bool SameAs(const Candidate& other) const { return low == other.low && high == other.high; }
};

// Looks one trigger up: other triggers in the layer trees (as new candidates), solid shapes in
// the simulation's broad phase (tested at once).
class TriggerPass::Finder : public b2QueryCallback {
public:
    Finder(TriggerPass& pass, int32_t self) : pass(pass), self(self) {}

    // Another trigger's leaf.
    bool QueryCallback(int32_t leaf) {
        const auto other =
            static_cast<int32_t>(reinterpret_cast<intptr_t>(tree->GetUserData(leaf)));
        const Proxy& a = pass.proxies[static_cast<size_t>(self)];
        const Proxy& b = pass.proxies[static_cast<size_t>(other)];
        // When both moved, both look each other up; the one with the lower handle keeps the pair.
        if (other == self || (b.moved && other < self))
            return true;
        if (!b.active || !LayersMeet(a.category, a.mask, b.category, b.mask))
            return true;
        Candidate candidate;
        candidate.low = std::min(a.collider->serial, b.collider->serial);
        candidate.high = std::max(a.collider->serial, b.collider->serial);
        candidate.first = self;
        candidate.second = other;
        pass.fresh.push_back(candidate);
        return true;
    }

    // A solid shape whose enlarged bounds meet the trigger's.
    bool ReportFixture(b2Fixture* fixture) override {
        const Proxy& a = pass.proxies[static_cast<size_t>(self)];
        auto* solid = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if (solid == nullptr ||
            !LayersMeet(a.category, a.mask, solid->CategoryBits(), solid->MaskBits()) ||
            !BodiesMeet(*a.body, *fixture->GetBody())) {
            return true;
        }
        if (b2TestOverlap(&a.Shape(), 0, fixture->GetShape(), 0, a.body->GetTransform(),
                          fixture->GetBody()->GetTransform())) {
            pass.Keep(*a.collider, a.isCircle, *solid, fixture->GetType() == b2Shape::e_circle);
        }
        return true;
    }

    const b2DynamicTree* tree = nullptr;

private:
    TriggerPass& pass;
    int32_t self;
};

// Delivery order as the simulation pairs shapes: a box before a circle, else the older first.
void TriggerPass::Keep(Collider2D& x, bool xCircle, Collider2D& y, bool yCircle) {
    const bool xFirst = xCircle == yCircle ? x.serial < y.serial : !xCircle;
    Collider2D& a = xFirst ? x : y;
    Collider2D& b = xFirst ? y : x;
    Pair pair;
    pair.low = std::min(a.serial, b.serial);
    pair.high = std::max(a.serial, b.serial);
    pair.a = a;
    pair.b = b;
    pair.serialA = a.serial;
    pair.serialB = b.serial;
    found.push_back(pair);
}

TriggerPass::TriggerPass() {
    for (auto& tree : trees)
        tree = std::make_unique<b2DynamicTree>();
}

TriggerPass::~TriggerPass() = default;

void TriggerPass::AddLeaf(int32_t handle, int layer) {
    Proxy& proxy = proxies[static_cast<size_t>(handle)];
    proxy.leaves[layer] = trees[layer]->CreateProxy(
        proxy.aabb, reinterpret_cast<void*>(static_cast<intptr_t>(handle)));
    ++layerCounts[layer];
    // A new leaf may meet shapes it was never looked up against.
    proxy.moved = true;
}

void TriggerPass::FillTree(int layer) {
    for (size_t i = 0; i < proxies.size(); ++i) {
        const Proxy& proxy = proxies[i];
        if (proxy.collider != nullptr && (proxy.category & (1u << layer)) != 0 &&
            proxy.leaves[layer] < 0) {
            AddLeaf(static_cast<int32_t>(i), layer);
        }
    }
}

int32_t TriggerPass::Add(Collider2D& collider, b2Body& body, const b2Shape& shape) {
    int32_t handle = 0;
    if (freeHandles.empty()) {
        handle = static_cast<int32_t>(proxies.size());
        proxies.emplace_back();
    } else {
        handle = freeHandles.back();
        freeHandles.pop_back();
    }
    Proxy& proxy = proxies[static_cast<size_t>(handle)];
    proxy.collider = &collider;
    proxy.body = &body;
    proxy.isCircle = shape.GetType() == b2Shape::e_circle;
    if (proxy.isCircle) {
        proxy.circle = static_cast<const b2CircleShape&>(shape);
    } else {
        proxy.polygon = static_cast<const b2PolygonShape&>(shape);
    }
    proxy.category = collider.CategoryBits();
    proxy.mask = collider.MaskBits();
    proxy.active = body.IsEnabled();
    proxy.moved = true;
    proxy.Shape().ComputeAABB(&proxy.aabb, body.GetTransform(), 0);
    proxy.fat = Enlarged(proxy.aabb, b2Vec2_zero);
    proxy.leaves.fill(-1);
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((proxy.mask & (1u << layer)) != 0 && maskCounts[layer]++ == 0)
            FillTree(layer);
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((proxy.category & (1u << layer)) != 0 && maskCounts[layer] > 0 &&
            proxy.leaves[layer] < 0) {
            AddLeaf(handle, layer);
        }
    }
    BodyLink& link = *LinkOf(body);
    proxy.next = link.firstTrigger;
    link.firstTrigger = handle;
    return handle;
}

void TriggerPass::Remove(int32_t handle) {
    Proxy& proxy = proxies[static_cast<size_t>(handle)];
    BodyLink& link = *LinkOf(*proxy.body);
    for (int32_t* at = &link.firstTrigger; *at >= 0; at = &proxies[static_cast<size_t>(*at)].next) {
        if (*at == handle) {
            *at = proxy.next;
            break;
        }
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((proxy.mask & (1u << layer)) != 0)
            --maskCounts[layer];
        if (proxy.leaves[layer] < 0)
            continue;
        trees[layer]->DestroyProxy(proxy.leaves[layer]);
        --layerCounts[layer];
    }
    proxy.collider = nullptr;
    proxy.body = nullptr;
    proxy.next = -1;
    proxy.leaves.fill(-1);
    freeHandles.push_back(handle);
}

void TriggerPass::BodyGone(BodyLink& link) {
    while (link.firstTrigger >= 0) {
        Collider2D& collider = *proxies[static_cast<size_t>(link.firstTrigger)].collider;
        Remove(link.firstTrigger);
        collider.FixtureLost();
    }
}

void TriggerPass::UpdateBounds(Proxy& proxy) {
    const bool wasActive = proxy.active;
    proxy.active = proxy.body->IsEnabled();
    if (!proxy.active)
        return;
    b2AABB aabb;
    proxy.Shape().ComputeAABB(&aabb, proxy.body->GetTransform(), 0);
    const b2Vec2 displacement = aabb.GetCenter() - proxy.aabb.GetCenter();
    proxy.aabb = aabb;
    // Back in the simulation after a pause: its candidates were dropped, so it looks again.
    proxy.moved = proxy.moved || !wasActive;
    // The same rule the trees apply to their leaves: enlarge again once the shape leaves its
    // enlarged bounds, or once these grew far larger than the shape now needs.
    const b2AABB fat = Enlarged(aabb, displacement);
    b2AABB huge = fat;
    huge.lowerBound -= b2Vec2(4.0f * b2_aabbExtension, 4.0f * b2_aabbExtension);
    huge.upperBound += b2Vec2(4.0f * b2_aabbExtension, 4.0f * b2_aabbExtension);
    if (!proxy.fat.Contains(aabb) || !huge.Contains(proxy.fat)) {
        proxy.fat = fat;
        proxy.moved = true;
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        if (proxy.leaves[layer] >= 0 &&
            trees[layer]->MoveProxy(proxy.leaves[layer], aabb, displacement)) {
            proxy.moved = true;
        }
    }
}

void TriggerPass::Find(int32_t self) {
    Finder finder(*this, self);
    const Proxy& proxy = proxies[static_cast<size_t>(self)];
    for (int layer = 0; layer < layerCount; ++layer) {
        if ((proxy.mask & (1u << layer)) == 0 || layerCounts[layer] == 0)
            continue;
        finder.tree = trees[layer].get();
        trees[layer]->Query(&finder, proxy.fat);
    }
}

void TriggerPass::FindSolids(b2World& world, int32_t self) {
    Finder finder(*this, self);
    world.QueryAABB(&finder, proxies[static_cast<size_t>(self)].aabb);
}

void TriggerPass::TestCandidates() {
    std::sort(fresh.begin(), fresh.end());
    // A trigger on several layers is found once per layer it shares.
    fresh.erase(std::unique(fresh.begin(), fresh.end(),
                            [](const Candidate& x, const Candidate& y) { return x.SameAs(y); }),
                fresh.end());
    merged.clear();
    std::set_union(candidates.begin(), candidates.end(), fresh.begin(), fresh.end(),
                   std::back_inserter(merged));
    fresh.clear();
    candidates.clear();
    for (const Candidate& candidate : merged) {
        const Proxy& a = proxies[static_cast<size_t>(candidate.first)];
        const Proxy& b = proxies[static_cast<size_t>(candidate.second)];
        // Gone, made again, paused or drifted apart: it is found anew if it comes back.
        if (a.collider == nullptr || b.collider == nullptr || !a.active || !b.active ||
            std::min(a.collider->serial, b.collider->serial) != candidate.low ||
            std::max(a.collider->serial, b.collider->serial) != candidate.high ||
            !b2TestOverlap(a.fat, b.fat)) {
            continue;
        }
        candidates.push_back(candidate);
        // Bodies are checked here rather than when the pair is found: a hinge may come or go.
        if (b2TestOverlap(a.aabb, b.aabb) && BodiesMeet(*a.body, *b.body) &&
            b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, a.body->GetTransform(),
                          b.body->GetTransform())) {
            Keep(*a.collider, a.isCircle, *b.collider, b.isCircle);
        }
    }
}

void TriggerPass::Run(b2World& world, ContactTracker& contacts) {
    found.clear();
    for (Proxy& proxy : proxies) {
        if (proxy.collider != nullptr)
            UpdateBounds(proxy);
    }
    // Pairs of triggers persist while their enlarged bounds overlap; only triggers that left
    // theirs look for new ones. Solid shapes are looked up every time, since the simulation
    // moves them without telling.
    for (size_t i = 0; i < proxies.size(); ++i) {
        const Proxy& proxy = proxies[i];
        if (proxy.collider == nullptr || !proxy.active)
            continue;
        if (proxy.moved)
            Find(static_cast<int32_t>(i));
        FindSolids(world, static_cast<int32_t>(i));
    }
    for (Proxy& proxy : proxies)
        proxy.moved = false;
    TestCandidates();
    std::sort(found.begin(), found.end());
    Report(contacts);
    touching.swap(found);
}

size_t TriggerPass::TouchingCount() const {
    return touching.size();
}

bool TriggerPass::StillMeets(const Pair& pair) {
    const Collider2D* a = pair.a.get();
    const Collider2D* b = pair.b.get();
    if (a == nullptr || b == nullptr || !a->IsAttached() || !b->IsAttached() ||
        a->serial != pair.serialA || b->serial != pair.serialB) {
        return false;
    }
    return a->Body()->IsEnabled() && b->Body()->IsEnabled();
}

void TriggerPass::Report(ContactTracker& contacts) {
    // Both lists are sorted by key: walk them side by side.
    size_t last = 0;
    for (const Pair& pair : found) {
        for (; last < touching.size() && touching[last] < pair; ++last) {
            if (StillMeets(touching[last]))
                contacts.TriggerEnded(*touching[last].a, *touching[last].b);
        }
        if (last < touching.size() && touching[last].SameAs(pair)) {
            ++last;
            contacts.TriggerStayed(*pair.a, *pair.b);
        } else {
            contacts.TriggerBegan(*pair.a, *pair.b);
        }
    }
    for (; last < touching.size(); ++last) {
        if (StillMeets(touching[last]))
            contacts.TriggerEnded(*touching[last].a, *touching[last].b);
    }
}

}  // namespace engine
