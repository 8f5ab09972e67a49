/*
 * Drives the registered animators each frame, giving each the time base it asks for. The list
 * holds Refs, which read as null once their animator is gone; Animate skips those and removes them
 * only after its loop, so indices stay valid meanwhile.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::Register(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimationSystem::Animate(float deltaSeconds) {
    // By index: an animation event may create objects whose animators register meanwhile.
    bool anyGone = false;
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].get();
        if (animator == nullptr) {
            anyGone = true;
            continue;
        }
        if (!animator->IsActiveAndEnabled())
            continue;
        animator->Update(animator->UnscaledTime() ? Time::unscaledDeltaTime() : deltaSeconds);
    }
    if (anyGone) {
        std::erase_if(animators, [](const Ref<Animator>& a) { return !a; });
    }
}

}  // namespace engine
