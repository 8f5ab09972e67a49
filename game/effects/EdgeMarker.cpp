#include "game/effects/EdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/DrawBatch.h"

namespace tiltstreak {

namespace {

// Speeds below this (world units per second) have no way yet: a launch's push comes at the next
// physics step.
constexpr float stillSpeed = 0.05f;

}  // namespace

bool EdgeMarker::Placement(const engine::ViewTransform& view, engine::Vector2& centre,
                           float& degrees) const {
    if (age > showSeconds)
        return false;
    const auto* body = Get<engine::RigidBody2D>();
    if (body == nullptr)
        return false;
    const engine::Vector2 velocity = body->Velocity();
    if (engine::Mathf::Hypot(velocity.x, velocity.y) < stillSpeed)
        return false;
    const engine::Vector2 p = GetTransform().Position().xy();
    // The object shows once its centre is within `reach` of the view.
    const engine::Vector2 low = view.centre - view.halfExtents - engine::Vector2{reach, reach};
    const engine::Vector2 high = view.centre + view.halfExtents + engine::Vector2{reach, reach};
    if (p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y)
        return false;
    // When its straight path first meets that area: the latest entry over both axes, if it
    // comes before the earliest exit.
    float enter = 0.0f;
    float leave = 1e9f;
    const float from[2] = {p.x, p.y};
    const float way[2] = {velocity.x, velocity.y};
    const float lo[2] = {low.x, low.y};
    const float hi[2] = {high.x, high.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(way[axis]) < 1e-6f) {
            if (from[axis] <= lo[axis] || from[axis] >= hi[axis])
                return false;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / way[axis];
        float t1 = (hi[axis] - from[axis]) / way[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter >= leave)
        return false;
    const engine::Vector2 entry = p + velocity * enter;
    // Just inside the screen's edge, whole.
    const engine::Vector2 margin = sprite.WorldSize() * 0.5f + engine::Vector2{0.05f, 0.05f};
    const engine::Vector2 inLow = view.centre - view.halfExtents + margin;
    const engine::Vector2 inHigh = view.centre + view.halfExtents - margin;
    centre = {std::clamp(entry.x, inLow.x, inHigh.x), std::clamp(entry.y, inLow.y, inHigh.y)};
    degrees = engine::Mathf::Atan2(velocity.y, velocity.x) * 180.0f / 3.14159265f;
    return true;
}

void EdgeMarker::Animate(float deltaSeconds) {
    age += deltaSeconds;
}

void EdgeMarker::Draw(engine::DrawBatch& batch) const {
    engine::Vector2 centre;
    float degrees = 0.0f;
    if (!sprite || !Placement(batch.View(), centre, degrees))
        return;
    // A quick throb, so it catches the eye at the edge of sight.
    const float throb = 1.0f + 0.12f * engine::Mathf::Sin(age * 25.0f);
    batch.Quad(sprite, centre, sprite.WorldSize() * throb, degrees, engine::Color());
}

}  // namespace tiltstreak
