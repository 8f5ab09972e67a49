#include "game/effects/DynamicPanels.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tiltstreak {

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
    GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

}  // namespace tiltstreak
