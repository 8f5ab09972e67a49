#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class SceneObject;

/// Fades and locks a UI subtree. Alpha multiplies down the tree; `interactable` and
/// `blocksRaycasts` combine by AND down the tree. A group whose `blocksRaycasts` is off lets
/// presses pass through to whatever lies behind its subtree. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    /// Opacity 0..1 applied to every graphic of the subtree.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of every enabled group on `object` and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    /// False when an enabled group on `object` or an ancestor is not interactable.
    static bool EffectiveInteractable(const SceneObject& object);
};

}  // namespace engine
