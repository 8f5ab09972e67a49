#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Settings of a new camera.
struct CameraDef {
    /// Half the view height in world units.
    float orthographicSize = 5.0f;
    /// Width / height of the view; 0 follows the screen.
    float aspect = 0.0f;
    Color backgroundColor{0.1f, 0.12f, 0.18f, 1.0f};
    /// Preferred as the main camera over unmarked ones.
    bool main = false;
};

/// An orthographic 2D camera looking down -z from its object's position. Screen points are pixels
/// of `Screen` with the origin at the bottom-left and y up. Camera shake moves only the drawn view,
/// never the transform, so these conversions stay exact while the picture shakes.
class Camera : public Behaviour {
public:
    Camera() : Camera(CameraDef{}) {}
    explicit Camera(const CameraDef& def);
    ~Camera() override;

    /// The main camera of the current world: the first active, enabled camera marked main, else the
    /// first such camera created; nullptr when there is none.
    static Camera* Main();

    /// Half the view height (world units).
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    /// Width / height of the view: the set one, else the screen's.
    float Aspect() const;
    const Color& BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& color) { backgroundColor = color; }

    /// Half extents of the view (world units).
    Vector2 HalfExtents() const;
    /// World point -> screen pixels (origin bottom-left, y up); z is the distance in front of the
    /// camera (world units).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Screen pixels (origin bottom-left, y up) -> world point; `screen.z` is the distance in front
    /// of the camera (world units).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

private:
    float orthographicSize;
    float aspect;
    Color backgroundColor;
    bool markedMain;
};

}  // namespace engine
