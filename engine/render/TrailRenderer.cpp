/*
 * Keeps a queue of aged positions and turns it into a triangle strip. Animate ages, drops and
 * records points, Draw reads them without changing them, and OnActivate empties the queue.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawBatch.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRendererDef& def)
    : time(def.time),
      startWidth(def.startWidth),
      endWidth(def.endWidth),
      colorGradient(def.colorGradient),
      minVertexDistance(def.minVertexDistance) {
    SetSortingOrder(def.sortingOrder);
}

void TrailRenderer::OnActivate() {
    // A reactivated object may have been moved anywhere; a ribbon to its old spot would be wrong.
    Clear();
}

void TrailRenderer::Animate(float deltaSeconds) {
    for (Point& p : points)
        p.age += deltaSeconds;
    // Points are in order of age, so checking the front is enough.
    while (!points.empty() && points.front().age > time)
        points.pop_front();
    const Vector2 here = GetTransform().Position().xy();
    // An emptied queue gets a point at once, so a resting object still has one to start its next
    // ribbon from.
    if (points.empty() || (here - points.back().position).Length() >= minVertexDistance) {
        points.push_back({here, 0.0f});
    }
}

void TrailRenderer::Draw(DrawBatch& batch) const {
    // Also keeps the division by `time` below from meeting zero.
    if (time <= 0.0f)
        return;
    // Kept between calls so that its memory is reused.
    static thread_local std::vector<Point> line;
    line.assign(points.begin(), points.end());
    // The object's current position is the head, even between recorded points.
    const Vector2 head = GetTransform().Position().xy();
    if (line.empty() || (head - line.back().position).Length() > 1e-5f)
        line.push_back({head, 0.0f});
    if (line.size() < 2)
        return;

    TriangleList& list = batch.Scratch();
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 before = line[i == 0 ? 0 : i - 1].position;
        const Vector2 after = line[i + 1 < n ? i + 1 : n - 1].position;
        const Vector2 along = (after - before).Normalized();
        const Vector2 side{-along.y, along.x};
        const float t = Mathf::Clamp01(line[i].age / time);
        const float halfWidth = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
        const Color color = colorGradient.Evaluate(t);
        list.positions.push_back(line[i].position + side * halfWidth);
        list.positions.push_back(line[i].position - side * halfWidth);
        list.colors.push_back(color);
        list.colors.push_back(color);
        if (i > 0) {
            // Each point adds two vertices, numbered from 0, so the list must start empty. For i =
            // 1, a is 0 and the triangles are 0, 1, 2 and 1, 3, 2.
            const int a = static_cast<int>(2 * (i - 1));
            list.indices.insert(list.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    batch.Triangles(list);
}

}  // namespace engine
