#include "game/gameplay/StreakSlider.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace tiltstreak {

void StreakSlider::OnFrame() {
    engine::Camera* cam = engine::Camera::Main();
    if (!streakSliderPS || !psRect || cam == nullptr)
        return;
    const engine::Vector2 screen = psRect->ScreenPosition();
    engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    world.z = 0.0f;
    streakSliderPS->GetTransform().SetPosition(world);
}

}  // namespace tiltstreak
