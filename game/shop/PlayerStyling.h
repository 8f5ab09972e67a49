#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace tiltstreak {

/// Dresses the run's player once, at its first frame, from the stored colour, face and styling.
/// Sits on the player beside its TrailRenderer.
class PlayerStyling : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> body;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<engine::SpriteRenderer> face;
    engine::Ref<engine::SpriteRenderer> styling;
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tiltstreak
