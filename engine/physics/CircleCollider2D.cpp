#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The simulation needs a shape with some area.
constexpr float minimumRadius = 0.001f;
}  // namespace

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& def)
    : Collider2D(def), radius(def.radius) {}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Rebuild();
}

Collider2D::ShapeGeometry CircleCollider2D::Geometry(const ShapePose& pose) const {
    const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    const Vector2 offset{Offset().x * pose.scale.x, Offset().y * pose.scale.y};
    const float c = std::cos(pose.angle);
    const float s = std::sin(pose.angle);
    ShapeGeometry shape;
    shape.circle = true;
    shape.center = {pose.center.x + c * offset.x - s * offset.y,
                    pose.center.y + s * offset.x + c * offset.y};
    shape.radius = std::max(radius * scale, minimumRadius);
    return shape;
}

}  // namespace engine
