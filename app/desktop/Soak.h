#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "app/GameEngine.h"
#include "devtools/Bots.h"

namespace tiltstreak {

/// The figures of one run of a soak, taken at its end.
struct SoakRun {
    int run = 0;
    int frames = 0;
    /// World::ObjectCount and Scheduler::ActiveCount one frame after the run's scene was loaded,
    /// when only the fresh scene and what survives scene loads exist.
    size_t objectsAtStart = 0;
    size_t routinesAtStart = 0;
    /// Resident and peak resident memory of the process, in kibibytes.
    long residentKiB = 0;
    long peakKiB = 0;
};

/// Plays game-scene runs back to back in one world with a bot, reloading the scene after each run,
/// so that anything a run leaves behind adds up.
class Soak {
public:
    /// `maxFrames` caps a run whose player does not die. The bot "all" takes turns with idle,
    /// circle and hunter, run by run.
    Soak(GameEngine& engine, std::string_view bot, int maxFrames);

    /// Loads the game scene and plays until three seconds after the player's death, or the cap.
    SoakRun PlayRun();

    /// Resident and peak resident memory of this process in kibibytes (0 where unknown).
    static long ResidentKiB();
    static long PeakResidentKiB();

private:
    GameEngine& engine;
    std::vector<std::unique_ptr<Bot>> bots;
    int maxFrames;
    int runs = 0;
};

/// `tiltstreak --bench soak --n RUNS --frames MAX_FRAMES_PER_RUN [--bot NAME]`: prints a line per
/// run and a closing line comparing the memory of the run a tenth of the way in (the 20th of 200)
/// with the last one's. Exits 0 when the peak grew by 5 % at most and no count grew.
int RunSoak(int runs, int maxFrames, std::string_view bot, uint64_t seed);

}  // namespace tiltstreak
