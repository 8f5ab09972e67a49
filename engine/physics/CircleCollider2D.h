#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct CircleCollider2DDef : Collider2DDef {
    /// Local radius (world units before scaling by the larger of the x and y scales).
    float radius = 0.5f;
};

/// A circle collider.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(const CircleCollider2DDef& def = {});

    /// Local radius (world units before scaling).
    float Radius() const { return radius; }

protected:
    ShapeGeometry Geometry(const ShapePose& pose) const override;

private:
    float radius;
};

}  // namespace engine
