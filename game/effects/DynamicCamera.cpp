/*
 * Keeps a beat and a zoom pulse going as chains of routines: each step does its work, waits, and
 * starts its successor instead of looping. OnCreate starts the beat chain; a pulse started at
 * DownSize hands over to UpSize at the lower bound. The zoom steps read and write the main
 * camera's own size, so no progress is kept here.
 */
#include "game/effects/DynamicCamera.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"

namespace tiltstreak {

void DynamicCamera::OnCreate() {
    animator = Get<engine::Animator>();
    // Worked out once, so a later change of bpm leaves the tempo as it is; 120 gives 60 / 120 =
    // 0.5 s.
    bps = 60.0f / static_cast<float>(bpm);
    StartRoutine(BeatCamera());
}

engine::Routine DynamicCamera::BeatCamera() {
    if (!beatable)
        co_await engine::NextFrame();
    if (animator)
        animator->SetTrigger("beat");
    co_await engine::Seconds(bps);
    StartRoutine(BeatCamera());
}

engine::Routine DynamicCamera::DownSize() {
    engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr)
        co_return;
    if (cam->OrthographicSize() > minSize) {
        cam->SetOrthographicSize(cam->OrthographicSize() -
                                 changeSizeSpeed * engine::Time::deltaTime());
        co_await engine::EndOfFrame();
        StartRoutine(DownSize());
        co_return;
    }
    // The last step can overshoot, so the exact bound is set: from 4.81, a 0.02 s frame at speed 2
    // lands on 4.77, and this makes it 4.8.
    cam->SetOrthographicSize(minSize);
    StartRoutine(UpSize());
}

engine::Routine DynamicCamera::UpSize() {
    engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr)
        co_return;
    if (cam->OrthographicSize() < maxSize) {
        cam->SetOrthographicSize(cam->OrthographicSize() +
                                 changeSizeSpeed * engine::Time::deltaTime());
        co_await engine::EndOfFrame();
        StartRoutine(UpSize());
        co_return;
    }
    cam->SetOrthographicSize(maxSize);
    StartRoutine(BeatCamera());
}

}  // namespace tiltstreak
