#pragma once

#include <vector>

#include "game/audio/Sound.h"

namespace tiltstreak {

/// The audio manager's catalogue: every sound name the game plays, each with its own design.
class SoundCatalogue {
public:
    static std::vector<GameArchitecture::Sound> Sounds();
};

}  // namespace tiltstreak
