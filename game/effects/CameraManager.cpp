/*
 * Moves its object's camera toward a goal once per physics step. OnCreate measures the view and
 * OnFirstFrame starts the follow routine for cameraState. That routine takes one step, waits, then
 * starts its own successor and keeps the handle in followRoutine. Focus and Unfocus stop that
 * handle, repeat themselves in the same way, and call StartState once they arrive.
 */
#include "game/effects/CameraManager.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "game/core/Utils.h"

namespace tiltstreak {

namespace {

// The camera looks down -z from here, in front of everything drawn.
constexpr float cameraZ = -10.0f;

// Cell index along one axis: the screen-wide strip centred on index x size holds `p`.
float EdgeCell(float p, float offset, float size, float current, float minEdge, float maxEdge) {
    // With size 10 and offset 5, p = 3 gives cell 0, 7 gives trunc(0.2) + 1 = 1, and -7 gives
    // trunc(-1.2) = -1. A target exactly on either offset matches no branch and keeps the current
    // cell, so the camera does not switch on the border itself.
    float cell = current;
    if (-offset < p && p < offset)
        cell = std::trunc(p / offset);
    else if (p > offset)
        cell = std::trunc((p - offset) / size) + 1.0f;
    else if (p < -offset)
        cell = std::trunc((p - offset) / size);
    // With both edges at their default of 0, the result is cell 0 wherever the target is.
    if (cell >= maxEdge)
        cell = maxEdge;
    if (cell <= minEdge)
        cell = minEdge;
    return cell;
}

}  // namespace

void CameraManager::OnCreate() {
    cam = Get<engine::Camera>();
    // The sizes stay 0 without a camera. The follow routines still start, since they move only the
    // transform.
    if (!cam)
        return;
    // The orthographic size is half the view height: size 5 with aspect 0.5 gives height 10, width
    // 5 and offsets 5 and 2.5. A later zoom does not alter these, so the cells keep their size.
    const float size = cam->OrthographicSize();
    height = 2.0f * size;
    width = 2.0f * size * cam->Aspect();
    offsetX = width * 0.5f;
    offsetY = height * 0.5f;
    defaultOrthographicSize = size;
}

void CameraManager::OnFirstFrame() {
    StartState();
}

void CameraManager::StartState() {
    switch (cameraState) {
        case CameraState::AlwaysTarget:
            followRoutine = StartRoutine(AlwaysTarget());
            break;
        case CameraState::AlwaysTargetWithLimit:
            followRoutine = StartRoutine(AlwaysTargetWithLimit());
            break;
        case CameraState::TargetEdgeScrolling:
            followRoutine = StartRoutine(TargetEdgeScrolling());
            break;
    }
}

engine::Vector3 CameraManager::CameraPosition() const {
    return GetTransform().Position();
}

engine::Vector3 CameraManager::Goal(float x, float y) const {
    const engine::Vector3 c = CameraPosition();
    // An axis that is not tracked gets the camera's own coordinate as its goal, so StepTo leaves
    // it unchanged.
    switch (trackState) {
        case TrackState::X:
            return {x, c.y, cameraZ};
        case TrackState::Y:
            return {c.x, y, cameraZ};
        case TrackState::XY:
            break;
    }
    return {x, y, cameraZ};
}

engine::Vector3 CameraManager::GetPos() const {
    // Without a target the goal is the camera's own x and y, so it stays in place.
    const engine::Vector3 p = cameraTarget ? cameraTarget->transform.Position() : CameraPosition();
    return Goal(p.x, p.y);
}

engine::Vector3 CameraManager::GetPosWithLimit() const {
    const engine::Vector3 p = cameraTarget ? cameraTarget->transform.Position() : CameraPosition();
    return Goal(engine::Mathf::Clamp(p.x, minX, maxX), engine::Mathf::Clamp(p.y, minY, maxY));
}

engine::Vector3 CameraManager::GetPosEdgeScrolling() const {
    return Goal(edgeX * width, edgeY * height);
}

void CameraManager::SetEdges() {
    if (!cameraTarget)
        return;
    const engine::Vector3 p = cameraTarget->transform.Position();
    edgeX = EdgeCell(p.x, offsetX, width, edgeX, minEdgeX, maxEdgeX);
    edgeY = EdgeCell(p.y, offsetY, height, edgeY, minEdgeY, maxEdgeY);
}

void CameraManager::StepTo(const engine::Vector3& goal) {
    // Each step covers a share of what is left: at 0.1, a distance of 10 shrinks to 9, then 8.1,
    // and only nears 0. Focus therefore accepts a point within 0.1 as reached. At 1 the camera
    // jumps straight to the goal.
    const float t = engine::Mathf::Clamp(smoothness, 0.0f, 1.0f);
    GetTransform().SetPosition(engine::Vector3::Lerp(CameraPosition(), goal, t));
}

void CameraManager::ZoomToward(float goal, float speed) {
    const float current = cam->OrthographicSize();
    // The speed has to be above 0, or the zoom never gets nearer and its routine keeps repeating.
    const float step = speed * engine::Time::fixedDeltaTime();
    // A step wider than the 0.1 window would hop across the goal for ever; land on it instead.
    if (std::abs(goal - current) <= step)
        cam->SetOrthographicSize(goal);
    else
        cam->SetOrthographicSize(current > goal ? current - step : current + step);
}

engine::Routine CameraManager::AlwaysTarget() {
    StepTo(GetPos());
    co_await engine::NextPhysicsStep();
    // Storing the new handle lets Focus and Unfocus stop the run that is waiting now, not one that
    // has ended.
    followRoutine = StartRoutine(AlwaysTarget());
}

engine::Routine CameraManager::AlwaysTargetWithLimit() {
    StepTo(GetPosWithLimit());
    co_await engine::NextPhysicsStep();
    followRoutine = StartRoutine(AlwaysTargetWithLimit());
}

engine::Routine CameraManager::TargetEdgeScrolling() {
    // Must come before GetPosEdgeScrolling, which reads the cell chosen here.
    SetEdges();
    StepTo(GetPosEdgeScrolling());
    co_await engine::NextPhysicsStep();
    followRoutine = StartRoutine(TargetEdgeScrolling());
}

engine::Routine CameraManager::Focus(engine::Ref<engine::SceneObject> pos, float size,
                                     float speed) {
    // Otherwise the follow routine would pull the camera back toward its target while Focus moves
    // it to the point.
    StopRoutine(followRoutine);
    if (!cam || !pos) {
        // Following was stopped above, so it has to be started again. Each step is a new run, so
        // this also covers a point that becomes null on the way.
        StartState();
        co_return;
    }
    const engine::Vector3 c = CameraPosition();
    const engine::Vector3 target = pos->transform.Position();
    // Zoom and position are judged separately because either can arrive first; the finished one
    // then rests while the other continues.
    const bool zoomReached = Utils::IsAlmostSame(cam->OrthographicSize(), size, 0.1f);
    const bool pointReached =
        Utils::IsAlmostSame(c.x, target.x, 0.1f) && Utils::IsAlmostSame(c.y, target.y, 0.1f);
    if (zoomReached && pointReached) {
        StartState();
        co_await engine::NextFrame();
        co_return;
    }
    if (!zoomReached)
        ZoomToward(size, speed);
    if (!pointReached)
        StepTo({target.x, target.y, cameraZ});
    co_await engine::NextPhysicsStep();
    StartRoutine(Focus(pos, size, speed));
}

engine::Routine CameraManager::Unfocus(float speed) {
    StopRoutine(followRoutine);
    if (!cam)
        co_return;
    if (Utils::IsAlmostSame(cam->OrthographicSize(), defaultOrthographicSize, 0.1f)) {
        StartState();
        co_await engine::NextFrame();
        co_return;
    }
    // Only the zoom changes here; the camera moves again when StartState resumes following at the
    // default size.
    ZoomToward(defaultOrthographicSize, speed);
    co_await engine::NextPhysicsStep();
    StartRoutine(Unfocus(speed));
}

}  // namespace tiltstreak
