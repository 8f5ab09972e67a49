#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

struct BoxCollider2DDef : Collider2DDef {
    /// Full width and height in local space (world units before scaling).
    Vector2 size{1.0f, 1.0f};
};

/// A rectangle collider turning with its object.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const BoxCollider2DDef& def = {});

    /// Full width and height in local space (world units before scaling).
    Vector2 Size() const { return size; }
    /// Takes effect at once if the collider is attached (its contacts start over).
    void SetSize(Vector2 value);

protected:
    ShapeGeometry Geometry(const ShapePose& pose) const override;

private:
    Vector2 size;
};

}  // namespace engine
