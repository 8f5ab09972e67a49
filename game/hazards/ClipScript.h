#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// Fires the animation trigger "clip" on its own object when the space key goes down.
class ClipScript : public engine::Behaviour {
public:
    void OnFrame() override;
};

}  // namespace tiltstreak
