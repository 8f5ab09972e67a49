#pragma once

#include "engine/core/Core.h"

namespace GameArchitecture {

/// A minimal pause switch: opens or closes its panel and pauses or resumes the game.
class UIManager : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> PausePanel;

    void Pause();
    void Resume();
};

}  // namespace GameArchitecture
