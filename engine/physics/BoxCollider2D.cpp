#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Box2D needs a shape with some area.
constexpr float minimumHalfExtent = 0.001f;
}  // namespace

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& def) : Collider2D(def), size(def.size) {}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    Rebuild();
}

b2Fixture* BoxCollider2D::MakeFixture(b2Body& body, const ShapePose& pose,
                                      b2FixtureDef& fixtureDef) const {
    const float hx = std::max(std::abs(size.x * pose.scale.x) * 0.5f, minimumHalfExtent);
    const float hy = std::max(std::abs(size.y * pose.scale.y) * 0.5f, minimumHalfExtent);
    const b2Rot turn(pose.angle);
    const b2Vec2 offset(Offset().x * pose.scale.x, Offset().y * pose.scale.y);
    const b2Vec2 center = b2Vec2(pose.center.x, pose.center.y) + b2Mul(turn, offset);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, center, pose.angle);
    fixtureDef.shape = &shape;
    return body.CreateFixture(&fixtureDef);
}

}  // namespace engine
