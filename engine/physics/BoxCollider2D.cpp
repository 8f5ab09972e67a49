#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The simulation needs a shape with some area.
constexpr float minimumHalfExtent = 0.001f;
}  // namespace

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& def) : Collider2D(def), size(def.size) {}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    Rebuild();
}

Collider2D::ShapeGeometry BoxCollider2D::Geometry(const ShapePose& pose) const {
    const Vector2 offset{Offset().x * pose.scale.x, Offset().y * pose.scale.y};
    const float c = std::cos(pose.angle);
    const float s = std::sin(pose.angle);
    ShapeGeometry shape;
    shape.circle = false;
    shape.center = {pose.center.x + c * offset.x - s * offset.y,
                    pose.center.y + s * offset.x + c * offset.y};
    shape.halfExtents = {std::max(std::abs(size.x * pose.scale.x) * 0.5f, minimumHalfExtent),
                         std::max(std::abs(size.y * pose.scale.y) * 0.5f, minimumHalfExtent)};
    shape.angle = pose.angle;
    return shape;
}

}  // namespace engine
