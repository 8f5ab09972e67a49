#include "game/effects/DynamicBackground.h"

#include <memory>

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/effects/Comfort.h"

namespace tiltstreak {

namespace {

// Runs one requested blend and marks when it is over (refused, finished or stopped).
engine::Routine TrackedBlend(engine::Color from, engine::Color to, float duration,
                             std::shared_ptr<bool> done) {
    struct MarkDone {
        std::shared_ptr<bool> done;
        ~MarkDone() { *done = true; }
    } mark{done};
    co_await Utils::LerpColor(from, to, duration);
}

}  // namespace

void DynamicBackground::OnCreate() {
    Instance = this;
    cam = Get<engine::Camera>();
    if (cam)
        currentColor = cam->BackgroundColor();
    startColor = currentColor;
}

void DynamicBackground::Warning() {
    if (!GameArchitecture::GameManager::Instance || !Comfort::FlashOn())
        return;
    StartRoutine(Blink(1, 0.4f, GameArchitecture::GameManager::Instance->GetColor("warning")));
}

engine::Routine DynamicBackground::Blink(int number, float intervalTime, engine::Color toColor) {
    for (int i = 0; i < number; ++i) {
        auto done = std::make_shared<bool>(false);
        StartRoutine(TrackedBlend(currentColor, toColor, intervalTime, done));
        co_await engine::Seconds(intervalTime);
        // The blend's last frame may come after this wait within the frame order; the return
        // blend would be refused while it still runs.
        // A named awaiter: GCC 12 destroys a capturing lambda temporary of a co_await twice.
        engine::Until blendDone([done] { return *done; });
        co_await blendDone;
        currentColor = toColor;
        StartRoutine(Utils::LerpColor(toColor, startColor, intervalTime));
    }
}

void DynamicBackground::ChangeLevel(int /*index*/) {}

}  // namespace tiltstreak
