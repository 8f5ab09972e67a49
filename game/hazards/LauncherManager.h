#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/hazards/LaunchObject.h"

namespace tiltstreak {

class Launcher;

/// Plays launch rhythms ("samples") for the whole run: each "a" draws one object by weight and
/// drops a blaster or fires it from a launcher; "b".."e" pause.
class LauncherManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<Launcher>> launchers;
    int previousIndex = -1;
    std::vector<LaunchObject> objects;
    std::vector<std::string> samples;
    /// Pause of each sample letter, scaled seconds.
    std::map<std::string, float> samplesDict;

    /// Picks the next sample and plays it, unless the run is over.
    engine::Routine LaunchMachine();
    /// Plays one sample, pauses 2 s (scaled), then goes on with LaunchMachine.
    engine::Routine RunSample(std::string sample);
    /// One weighted draw and its launch.
    void RandomLaunch();
    /// Drops a clone of the entry at a whole-number spot in -3..2 with a whole-degree rotation.
    void CreateBlaster(const LaunchObject& blasterObject);
    int GetRandomLauncher() const;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace tiltstreak
