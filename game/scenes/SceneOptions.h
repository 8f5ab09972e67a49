#pragma once

#include <string>

namespace tiltstreak {

/// What a front end tells the scenes about itself when it registers them.
struct SceneOptions {
    /// The player steers with the development axes instead of the attitude sensor: for a front
    /// end that has keys but no tilt.
    bool useDevelopmentAxes = false;
    /// The game manager's debug mode: a run shows the debug panel with the player's tilt shake.
    bool debugMode = false;
    /// Language key of the tutorial's first sentence, which says how this front end steers.
    std::string steerKey = "tutorial_tilt";
    /// Language key of the hint under each tutorial box, which names this front end's input.
    std::string continueKey = "tutorial_continue";
    /// A bot plays in the window (attract mode): a run that ended starts again by itself.
    bool attractMode = false;
    /// The language shown until the player picks one: the device's, when the game ships it.
    std::string defaultLanguage = "English";
};

}  // namespace tiltstreak
