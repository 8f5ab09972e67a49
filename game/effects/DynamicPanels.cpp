#include "game/effects/DynamicPanels.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tiltstreak {

namespace {

// The map from the space an element's local position is measured in (its parent's, in canvas
// units) to screen pixels.
engine::Affine2D ParentToScreen(const engine::RectTransform& element) {
    const engine::Canvas* canvas = element.GetCanvas();
    const engine::Affine2D toScreen =
        canvas != nullptr ? canvas->CanvasToScreen() : engine::Affine2D{};
    const engine::SceneObject* parent = element.Object().Parent();
    if (parent == nullptr)
        return toScreen;
    engine::UiRect rect;
    engine::Affine2D parentToCanvas;
    engine::RectTransform::ResolveInCanvas(*parent, rect, parentToCanvas);
    return toScreen * parentToCanvas;
}

}  // namespace

void DynamicPanels::OnCreate() {
    engine::Input::EnableGyro(true);
}

void DynamicPanels::OnFrame() {
    gyro = engine::Input::GyroAttitude();
    moveInput = {gyro.x / 5.0f, gyro.y / 5.0f};
    engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr)
        return;
    const engine::Vector3 screen = cam->WorldToScreenPoint({moveInput.y, -moveInput.x, 0.0f});
    engine::Transform& transform = GetTransform();
    const auto* element = Get<engine::RectTransform>();
    if (element == nullptr) {
        transform.SetPosition({screen.x, screen.y, 0.0f});
        return;
    }
    // A canvas element's position is in its parent's canvas units: the pivot moves by as much of
    // them as it has to travel on screen.
    const engine::Affine2D fromScreen = ParentToScreen(*element).Inverse();
    const engine::Vector2 shift =
        fromScreen.Apply(screen.xy()) - fromScreen.Apply(element->ScreenPosition());
    const engine::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x + shift.x, local.y + shift.y, 0.0f});
}

}  // namespace tiltstreak
