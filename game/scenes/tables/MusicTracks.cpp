/*
 * Builds a new list on each call, holding one track with its clip and volume.
 */
#include "game/scenes/tables/MusicTracks.h"

#include "game/content/SoundDesigns.h"

namespace tiltstreak {

std::vector<Music> MusicTracks::Tracks() {
    Music run;
    run.name = "run";
    run.clip = SoundDesigns::RunLoop();
    run.volume = 0.6f;
    return {run};
}

}  // namespace tiltstreak
