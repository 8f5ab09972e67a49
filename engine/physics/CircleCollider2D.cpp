#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Box2D needs a shape with some area.
constexpr float minimumRadius = 0.001f;
}  // namespace

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& def)
    : Collider2D(def), radius(def.radius) {}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Rebuild();
}

b2Fixture* CircleCollider2D::MakeFixture(b2Body& body, const ShapePose& pose,
                                         b2FixtureDef& fixtureDef) const {
    const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    const b2Rot turn(pose.angle);
    const b2Vec2 offset(Offset().x * pose.scale.x, Offset().y * pose.scale.y);
    b2CircleShape shape;
    shape.m_p = b2Vec2(pose.center.x, pose.center.y) + b2Mul(turn, offset);
    shape.m_radius = std::max(radius * scale, minimumRadius);
    fixtureDef.shape = &shape;
    return body.CreateFixture(&fixtureDef);
}

}  // namespace engine
