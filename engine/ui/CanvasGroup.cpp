/*
 * Combines the enabled canvas groups on an object and its ancestors by walking the parent chain
 * anew on every call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    // The walk starts at the object itself, and a visitor that returns false ends it.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const CanvasGroup* group = o->Get<CanvasGroup>(); group && group->IsEnabled()) {
            if (!visit(*group))
                return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    bool result = true;
    // The assigned value is also the continue flag, so the first locked group ends the walk with
    // false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

}  // namespace engine
