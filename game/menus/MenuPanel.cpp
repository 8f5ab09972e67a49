/*
 * Moves a panel's opacity and scale between a descended and a risen state. Rise and Descend switch
 * input at once and cancel what is running, then either set the end values directly or start a
 * routine that sets the opposite end, waits a frame and launches separate opacity and scale
 * routines. The handles of all these routines go into `animation`, so that StopAnimation can
 * cancel them together.
 */
#include "game/menus/MenuPanel.h"

namespace tiltstreak {

void MenuPanel::OnCreate() {
    canvasGroup = Get<engine::CanvasGroup>();
}

void MenuPanel::Rise(bool animation) {
    active = true;
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = true;
        canvasGroup->interactable = true;
    }
    // Must come before the new values are set, or routines left from an earlier descent would go
    // on stepping the panel away from them.
    StopAnimation();
    if (animation) {
        Track(StartRoutine(RiseRoutine()));
    } else {
        if (canvasGroup)
            canvasGroup->alpha = 1.0f;
        SetScale(riseScale);
    }
}

void MenuPanel::Descend(bool animation) {
    active = false;
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
    }
    StopAnimation();
    if (animation) {
        Track(StartRoutine(DescendRoutine()));
    } else {
        if (canvasGroup)
            canvasGroup->alpha = 0.0f;
        SetScale(descendScale);
    }
}

engine::Routine MenuPanel::RiseRoutine() {
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    // Starts from the fully descended look even if the panel was partway through another
    // animation.
    SetScale(descendScale);
    co_await engine::NextFrame();
    Track(StartRoutine(AlphaRoutine(1.0f)));
    Track(StartRoutine(ScaleRoutine(+1)));
}

engine::Routine MenuPanel::DescendRoutine() {
    if (canvasGroup)
        canvasGroup->alpha = 1.0f;
    SetScale(riseScale);
    co_await engine::NextFrame();
    Track(StartRoutine(AlphaRoutine(0.0f)));
    Track(StartRoutine(ScaleRoutine(-1)));
}

// Only the targets 0 and 1 move anything; another value ends the routine at its first check. With
// the default step of 0.1, a full fade takes about ten physics steps.
engine::Routine MenuPanel::AlphaRoutine(float target) {
    while (canvasGroup) {
        if (target == 0.0f && canvasGroup->alpha > 0.0f)
            canvasGroup->alpha -= alphaSpeed;
        else if (target == 1.0f && canvasGroup->alpha < 1.0f)
            canvasGroup->alpha += alphaSpeed;
        else
            break;
        co_await engine::NextPhysicsStep();
    }
}

engine::Routine MenuPanel::ScaleRoutine(int direction) {
    for (;;) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        float x = scale.x;
        float y = scale.y;
        // Only x is compared with the limit, and y moves along with it, so the two are expected to
        // be equal. With the defaults, going from 1.0 to 0.9 is a single step.
        if (direction == -1 && x > descendScale) {
            x -= scaleSpeed;
            y -= scaleSpeed;
        } else if (direction == +1 && x < riseScale) {
            x += scaleSpeed;
            y += scaleSpeed;
        } else {
            break;
        }
        GetTransform().SetLocalScale({x, y, 1.0f});
        co_await engine::NextPhysicsStep();
    }
}

void MenuPanel::SetScale(float s) {
    GetTransform().SetLocalScale({s, s, 1.0f});
}

void MenuPanel::StopAnimation() {
    for (engine::RoutineHandle handle : animation)
        StopRoutine(handle);
    animation.clear();
}

void MenuPanel::Track(engine::RoutineHandle handle) {
    if (handle)
        animation.push_back(handle);
}

}  // namespace tiltstreak
