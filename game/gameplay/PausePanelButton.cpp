/*
 * Shrinks the button to minScale and grows it back to maxScale, each routine making one step and
 * starting the next. The flag firstRoundCompleted carries the phase between steps and is cleared
 * at the end, so the next press begins by shrinking.
 */
#include "game/gameplay/PausePanelButton.h"

namespace tiltstreak {

void PausePanelButton::OnClick() {
    StartRoutine(Scaling());
}

engine::Routine PausePanelButton::Scaling() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    if (!firstRoundCompleted) {
        // The bound is tested a step late and then restored: 1.0, 0.96, 0.92, 0.88, then 0.9.
        if (scale.x < minScale) {
            transform.SetLocalScale({minScale, minScale, 1.0f});
            firstRoundCompleted = true;
        } else {
            transform.SetLocalScale({scale.x - scaleSpeed, scale.y - scaleSpeed, 1.0f});
        }
    } else {
        if (scale.x >= maxScale) {
            transform.SetLocalScale({maxScale, maxScale, 1.0f});
            firstRoundCompleted = false;
            co_return;
        }
        transform.SetLocalScale({scale.x + scaleSpeed, scale.y + scaleSpeed, 1.0f});
    }
    co_await engine::RealSeconds(engine::Time::unscaledDeltaTime());
    StartRoutine(Scaling());
}

}  // namespace tiltstreak
