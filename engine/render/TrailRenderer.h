#pragma once

#include <deque>

#include "engine/core/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Settings of a new trail.
struct TrailRendererDef {
    /// How long a recorded point lives (scaled seconds).
    float time = 0.5f;
    /// Width at the head and at the tail (world units).
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    /// Along the trail: 0 at the head, 1 at the tail.
    Gradient colorGradient{};
    /// A new point is recorded once the object moved this far from the last one (world units).
    float minVertexDistance = 0.05f;
    int sortingOrder = 0;
};

/// A ribbon behind a moving object: records its object's world positions as it moves, drops points
/// older than `time`, and draws a strip from the object back to the oldest point.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() : TrailRenderer(TrailRendererDef{}) {}
    explicit TrailRenderer(const TrailRendererDef& def);

    /// Lifetime of a point (scaled seconds).
    float Time() const { return time; }
    const Gradient& ColorGradient() const { return colorGradient; }
    void SetColorGradient(const Gradient& gradient) { colorGradient = gradient; }
    /// Forgets every recorded point.
    void Clear() { points.clear(); }
    /// Recorded points, oldest first (the object's current position is drawn as the head).
    size_t PointCount() const { return points.size(); }

    void OnActivate() override;
    void Animate(float deltaSeconds) override;
    void Draw(DrawBatch& batch) const override;

private:
    struct Point {
        Vector2 position;
        // Scaled seconds since recorded.
        float age;
    };
    float time;
    float startWidth;
    float endWidth;
    Gradient colorGradient;
    float minVertexDistance;
    std::deque<Point> points;
};

}  // namespace engine
