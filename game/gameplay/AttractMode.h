#pragma once

#include "engine/core/Behaviour.h"

namespace tiltstreak {

/// Attract mode, a bot at the wheel in the window: a run that ended starts again once its death
/// panel has been on show a while, so the game goes on playing by itself.
class AttractMode : public engine::Behaviour {
public:
    /// Real seconds from the death to the reload.
    float reloadAfter = 7.0f;

    void OnFrame() override;

private:
    float deadFor = 0.0f;
};

}  // namespace tiltstreak
