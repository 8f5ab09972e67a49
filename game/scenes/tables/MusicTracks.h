#pragma once

#include <vector>

#include "game/audio/Music.h"

namespace tiltstreak {

/// The music manager's tracks.
class MusicTracks {
public:
    static std::vector<Music> Tracks();
};

}  // namespace tiltstreak
