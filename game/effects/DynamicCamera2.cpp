#include "game/effects/DynamicCamera2.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

void DynamicCamera2::OnCreate() {
    anim = Get<engine::Animator>();
    // The beat takes its own default: without a stored level it stays off.
    if (engine::Settings::Current().GetInt(keys::music, keys::musicBeatDefault) != 0)
        StartRoutine(BeatCamera());
}

engine::Routine DynamicCamera2::BeatCamera() {
    if (!beatable)
        co_await engine::NextFrame();
    if (anim)
        anim->SetTrigger("beat");
    co_await engine::Seconds(60.0f / bpm);
    StartRoutine(BeatCamera());
}

}  // namespace tiltstreak
