/*
 * Supplies a circle to the collider base, sized at the moment the shape is made.
 */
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

Collider2D::ShapeGeometry CircleCollider2D::Geometry(const ShapePose& pose) const {
    // The shape stays round under uneven scale: radius 0.5 at scale (-2, 1) becomes 1.
    const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    ShapeGeometry shape;
    shape.circle = true;
    shape.center = ShapeCenter(pose);
    shape.radius = std::max(radius * scale, minimumRadius);
    return shape;
}

}  // namespace engine
