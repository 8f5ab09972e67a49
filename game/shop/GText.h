#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

/// The coin label: shows the stored balance. The game manager refreshes it after every change.
class GText : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> text;
    static inline engine::Ref<GText> instance;

    /// Shows the stored "gCoin" balance.
    void UpdateText();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tiltstreak
