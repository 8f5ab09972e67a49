/*
 * Tracks live cameras, picks the main one and converts between world points and screen pixels. The
 * constructor registers each camera and the destructor removes it, so Main() does not meet a
 * destroyed one. Both conversions scale by HalfExtents(), whose width follows Aspect().
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Every live camera in creation order; Main() picks from the current world's.
std::vector<Camera*>& Cameras() {
    // Built on first use, so it exists before the first camera registers, even one made during
    // static initialisation.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera(const CameraDef& def)
    : orthographicSize(def.orthographicSize),
      aspect(def.aspect),
      backgroundColor(def.backgroundColor),
      markedMain(def.main) {
    Cameras().push_back(this);
}

Camera::~Camera() {
    auto& cameras = Cameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        if (&camera->Object().GetWorld() != world || !camera->IsActiveAndEnabled())
            continue;
        // An unmarked camera is only remembered, as a marked one may follow it in the list.
        if (camera->markedMain)
            return camera;
        if (first == nullptr)
            first = camera;
    }
    return first;
}

float Camera::Aspect() const {
    if (aspect > 0.0f)
        return aspect;
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / Screen::Height() : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    return {orthographicSize * Aspect(), orthographicSize};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 eye = GetTransform().Position();
    const Vector2 half = HalfExtents();
    // With orthographic size 5 on an 800 x 400 screen and no set aspect, half is (10, 5); a point
    // 5 right of the camera lands at 15 / 20 * 800 = 600.
    return {(world.x - eye.x + half.x) / (2.0f * half.x) * Screen::Width(),
            (world.y - eye.y + half.y) / (2.0f * half.y) * Screen::Height(), world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 eye = GetTransform().Position();
    const Vector2 half = HalfExtents();
    return {eye.x - half.x + screen.x / Screen::Width() * 2.0f * half.x,
            eye.y - half.y + screen.y / Screen::Height() * 2.0f * half.y, eye.z + screen.z};
}

}  // namespace engine
