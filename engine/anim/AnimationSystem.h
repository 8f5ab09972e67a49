#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

/// Updates every active, enabled Animator once per frame: with the frame's scaled seconds (so
/// animators freeze while the game is paused), or real seconds for animators on unscaled time.
class AnimationSystem : public System {
public:
    /// Called by an animator when it becomes active.
    void Register(Animator& animator);

    void Animate(float deltaSeconds) override;

private:
    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
