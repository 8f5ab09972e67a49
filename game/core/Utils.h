#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Image;
}

namespace tiltstreak {

/// Helpers shared by the components: switching groups on and off, float tolerance, colour fades.
class Utils {
public:
    /// True while a colour fade of either kind runs; one fade at a time in the whole game.
    static inline bool changingColor = false;

    static void SetActiveList(const std::vector<engine::Ref<engine::SceneObject>>& list,
                              bool setBool);
    static void SetActiveArray(std::span<const engine::Ref<engine::SceneObject>> list,
                               bool setBool);
    /// Direct children only.
    static void SetActiveInChildren(engine::SceneObject& parent, bool setBool);
    /// Enables or disables each direct child's behaviour or renderer whose type is `scriptName`.
    static void ScriptActiveInChildren(engine::SceneObject& parent, std::string_view scriptName,
                                       bool setBool);
    /// b - ignoreRange <= a <= b + ignoreRange.
    static bool IsAlmostSame(float a, float b, float ignoreRange);

    /// Fades the image's colour over `duration` scaled seconds, frame by frame; refused while
    /// another fade runs.
    static engine::Routine LerpColor(engine::Ref<engine::Image> targetImage,
                                     engine::Color fromColor, engine::Color toColor,
                                     float duration);
    /// Fades the main camera's background colour over `duration` scaled seconds; refused while
    /// another fade runs.
    static engine::Routine LerpColor(engine::Color fromColor, engine::Color toColor,
                                     float duration);
};

}  // namespace tiltstreak
