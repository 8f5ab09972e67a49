#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace tiltstreak {

class ItemGroup;

/// The menu's character preview: wears the equipped colour, face and styling, with a shadow that
/// trails behind it.
class PreviewCr : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> shadow;
    /// Fraction of the remaining distance the shadow covers each frame.
    float shadowMoveSpeed = 0.1f;
    engine::Ref<engine::Image> shadowSprite;
    engine::Ref<engine::Image> bodySprite;
    engine::Ref<engine::Image> faceSprite;
    engine::Ref<engine::Image> stylingSprite;
    engine::Ref<ItemGroup> colorGroup;
    engine::Ref<ItemGroup> stylingGroup;
    engine::Ref<ItemGroup> faceGroup;
    /// Scene data: the run's body diameter in world units. A face or styling is shown at its
    /// world size against it, as the run draws them on the body.
    float bodyWorldSize = 0.7f;

    /// Fades the body, then the shadow, to the stored "PlayerColor".
    void ChangeCrColor();
    void ChangeFaceSprite();
    void ChangeStylingSprite();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine ColorRoutine(engine::Color color);
    void ShowEquipped(const engine::Ref<ItemGroup>& group, const engine::Ref<engine::Image>& image);
};

}  // namespace tiltstreak
