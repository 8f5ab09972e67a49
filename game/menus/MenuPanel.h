#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace tiltstreak {

/// A page of the menu that rises (fades in while growing) or descends (fades out while shrinking
/// and stops taking input). The animation steps once per physics step.
class MenuPanel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool active = true;
    float descendScale = 0.9f;
    float riseScale = 1.0f;
    /// Change of scale per physics step while animating.
    float scaleSpeed = 0.1f;
    /// Change of opacity per physics step while animating.
    float alphaSpeed = 0.1f;

    /// Shows the panel and lets it take input; animated or at once.
    void Rise(bool animation);
    /// Hides the panel and stops its input at once; animated or at once.
    void Descend(bool animation);

    void OnCreate() override;

private:
    engine::Routine RiseRoutine();
    engine::Routine DescendRoutine();
    engine::Routine AlphaRoutine(float target);
    engine::Routine ScaleRoutine(int direction);
    void SetScale(float s);
    // A new animation stops the one still running, so a rise and a descend never fight.
    void StopAnimation();
    void Track(engine::RoutineHandle handle);

    std::vector<engine::RoutineHandle> animation;
};

}  // namespace tiltstreak
