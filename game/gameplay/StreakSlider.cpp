#include "game/gameplay/StreakSlider.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace tiltstreak {

void StreakSlider::OnLateFrame() {
    engine::Camera* cam = engine::Camera::Main();
    if (!streakSliderPS || !psRect || cam == nullptr)
        return;
    const engine::Vector2 screen = psRect->ScreenPosition();
    engine::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The sparks are drawn through the shaken view: placed from the still camera they would
    // swing off the slider's end with the tilt shake. Late in the frame, once this frame's shake
    // is known; the sparks live in the emitter's space, so they all move with it.
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    if (render != nullptr && engine::Screen::Width() > 0 && engine::Screen::Height() > 0) {
        const engine::ViewTransform view = render->MainView(*cam);
        const engine::Vector2 pixels{
            screen.x / engine::Screen::Width() * view.pixelWidth,
            (1.0f - screen.y / engine::Screen::Height()) * view.pixelHeight};
        const engine::Vector2 shaken = view.ToWorld(pixels);
        world.x = shaken.x;
        world.y = shaken.y;
    }
    world.z = 0.0f;
    streakSliderPS->GetTransform().SetPosition(world);
}

}  // namespace tiltstreak
