/*
 * Supplies a rectangle to the collider base, which asks for it on each attach that makes a shape.
 */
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
    // Does nothing while detached; the next attach reads the new size.
    Rebuild();
}

Collider2D::ShapeGeometry BoxCollider2D::Geometry(const ShapePose& pose) const {
    ShapeGeometry shape;
    shape.circle = false;
    shape.center = ShapeCenter(pose);
    // A mirrored object has a negative scale: width 2 at scale -3 still gives half-extent 3.
    shape.halfExtents = {std::max(std::abs(size.x * pose.scale.x) * 0.5f, minimumHalfExtent),
                         std::max(std::abs(size.y * pose.scale.y) * 0.5f, minimumHalfExtent)};
    shape.angle = pose.angle;
    return shape;
}

}  // namespace engine
