/*
 * Switches groups of scene objects or their components on and off, compares floats with a
 * tolerance and fades colours. Both LerpColor overloads give a small setter to the shared Fade
 * routine, which calls it once per frame with the blended colour. The static changingColor flag,
 * held through FadeFlag, makes a second fade end at once without touching a colour.
 */
#include "game/core/Utils.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace tiltstreak {

namespace {

// Releases the shared fade flag however the fade ends, also when its host stops it early.
struct FadeFlag {
    FadeFlag() { Utils::changingColor = true; }
    ~FadeFlag() { Utils::changingColor = false; }
    // A copy would clear the flag when destroyed, while the original fade was still running.
    FadeFlag(const FadeFlag&) = delete;
    FadeFlag& operator=(const FadeFlag&) = delete;
};

template <class Apply>
engine::Routine Fade(engine::Color fromColor, engine::Color toColor, float duration, Apply apply) {
    // Tested before FadeFlag exists, so a refused fade does not clear the flag of the one in
    // progress.
    if (Utils::changingColor)
        co_return;
    FadeFlag flag;
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop: nothing is divided by zero, and the colour is not
    // set at all.
    while (elapsed < duration) {
        // Time is added before the first colour is applied, so a 0.4 s fade at 0.1 s per frame
        // starts at a fraction of 0.25, not 0.
        elapsed += engine::Time::deltaTime();
        const float fraction = elapsed / duration;
        // The last step lands on the target exactly, free of rounding.
        apply(fraction >= 1.0f ? toColor : engine::Color::Lerp(fromColor, toColor, fraction));
        co_await engine::NextFrame();
    }
}

}  // namespace

void Utils::SetActiveList(const std::vector<engine::Ref<engine::SceneObject>>& list, bool setBool) {
    SetActiveArray(list, setBool);
}

void Utils::SetActiveArray(std::span<const engine::Ref<engine::SceneObject>> list, bool setBool) {
    for (const auto& object : list) {
        if (object)
            object->SetActive(setBool);
    }
}

void Utils::SetActiveInChildren(engine::SceneObject& parent, bool setBool) {
    // A copy: activation hooks may reparent children.
    const std::vector<engine::SceneObject*> children = parent.Children();
    for (engine::SceneObject* child : children)
        child->SetActive(setBool);
}

void Utils::ScriptActiveInChildren(engine::SceneObject& parent, std::string_view scriptName,
                                   bool setBool) {
    for (engine::SceneObject* child : parent.Children()) {
        engine::Component* component = child->GetByTypeName(scriptName);
        // A null component, or one that is neither a behaviour nor a renderer, fails both casts
        // and the child is left as it is.
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component))
            behaviour->SetEnabled(setBool);
        else if (auto* renderer = dynamic_cast<engine::Renderer*>(component))
            renderer->SetEnabled(setBool);
    }
}

bool Utils::IsAlmostSame(float a, float b, float ignoreRange) {
    return b - ignoreRange <= a && a <= b + ignoreRange;
}

engine::Routine Utils::LerpColor(engine::Ref<engine::Image> targetImage, engine::Color fromColor,
                                 engine::Color toColor, float duration) {
    return Fade(fromColor, toColor, duration, [targetImage](const engine::Color& color) {
        // With a null image the fade still runs its full time and keeps other fades out.
        if (targetImage)
            targetImage->SetColor(color);
    });
}

engine::Routine Utils::LerpColor(engine::Color fromColor, engine::Color toColor, float duration) {
    return Fade(fromColor, toColor, duration, [](const engine::Color& color) {
        // Looked up at each step, so the fade follows a change of main camera.
        if (engine::Camera* cam = engine::Camera::Main())
            cam->SetBackgroundColor(color);
    });
}

}  // namespace tiltstreak
