#pragma once

#include "engine/core/Core.h"
#include "game/effects/CameraState.h"
#include "game/effects/TrackState.h"

namespace engine {
class Camera;
}

namespace tiltstreak {

/// Follows a target with the orthographic camera of its object: always centred, centred inside a
/// rectangle, or one screen at a time. `Focus` zooms onto a point and `Unfocus` zooms back.
class CameraManager : public engine::Behaviour {
public:
    CameraState cameraState = CameraState::AlwaysTarget;
    TrackState trackState = TrackState::XY;
    engine::Ref<engine::Camera> cam;
    /// View size in world units, measured once at creation.
    float width = 0.0f;
    float height = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    engine::Ref<engine::SceneObject> cameraTarget;
    /// Share of the way to the goal covered per physics step, used clamped to 0..1.
    float smoothness = 1.0f;
    /// World units: the rectangle of AlwaysTargetWithLimit.
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    /// Screen cell the camera shows in TargetEdgeScrolling (whole numbers).
    float edgeX = 0.0f;
    float edgeY = 0.0f;
    float minEdgeX = 0.0f;
    float minEdgeY = 0.0f;
    float maxEdgeX = 0.0f;
    float maxEdgeY = 0.0f;
    /// World units: the half height that Unfocus returns to.
    float defaultOrthographicSize = 0.0f;

    /// Starts the follow routine of `cameraState`.
    void StartState();
    /// Goal positions of the three modes (world units, z -10).
    engine::Vector3 GetPos() const;
    engine::Vector3 GetPosWithLimit() const;
    engine::Vector3 GetPosEdgeScrolling() const;
    /// Picks the screen cell that holds the target.
    void SetEdges();

    /// Follow routines, one step per physics step.
    engine::Routine AlwaysTarget();
    engine::Routine AlwaysTargetWithLimit();
    engine::Routine TargetEdgeScrolling();
    /// Zooms to `size` (half height, world units) at `speed` world units per second of physics
    /// time while moving onto `pos`; then follows again at that zoom.
    engine::Routine Focus(engine::Ref<engine::SceneObject> pos, float size, float speed);
    /// Zooms back to `defaultOrthographicSize` at `speed` world units per second, position frozen.
    engine::Routine Unfocus(float speed);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// One move toward `goal` by `smoothness`.
    void StepTo(const engine::Vector3& goal);
    /// One zoom step of `speed` toward `goal`; the last step lands exactly on it.
    void ZoomToward(float goal, float speed);
    engine::Vector3 Goal(float x, float y) const;
    engine::Vector3 CameraPosition() const;

    engine::RoutineHandle followRoutine;
};

}  // namespace tiltstreak
