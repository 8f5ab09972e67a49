#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tiltstreak {

/// What the command line asked the program to do.
struct Options {
    /// `--help` or `-h`: print the usage and stop; `--version`: print the version and stop.
    bool help = false;
    bool version = false;
    bool headless = false;
    int frames = 600;
    float fps = 60.0f;
    uint64_t seed = 12345;
    /// `--seed` was given (the browser game seeds from the clock otherwise).
    bool seedGiven = false;
    std::optional<std::string> dataDir;
    int scene = 0;
    std::string bot;
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::string audioWav;
    /// `--record FILE`: a headless run writes the replay of its run to FILE.
    std::string record;
    /// `--watch FILE|LINK`: the game opens straight into that replay, for the player to watch.
    std::string watch;
    std::string tilt;
    std::string sample;
    float quitAfter = 0.0f;
    /// Steps that drive the window for a scripted check (see InputScript).
    std::string script;
    /// The window prints its frame rate once a second; a headless run prints its frame times
    /// at the end.
    bool stats = false;
    /// `--debug`: the game's debug label shows in the run (the player's tilt shake), in the window
    /// and headless alike.
    bool debug = false;
    /// `--software`: a headless run draws every frame on the software renderer, as it does when
    /// it takes screenshots.
    bool software = false;
    /// `--debug-log`: the log also takes the game's debug lines (every launch, every blaster).
    bool debugLog = false;
    /// `--bench NAME`: a measurement to run instead of the game ("stress").
    std::string bench;
    /// `--n N`: the size of the measured scene (live hazards for "stress").
    int n = 100;
    /// `--device-language TAGS`: the device's languages, most wanted first, as BCP 47 tags
    /// separated by commas ("pt-BR,en"); the game starts in the first it ships until the player
    /// picks one.
    std::vector<std::string> deviceLanguages;
    /// Words left after the options (a tool verb and its arguments).
    std::vector<std::string> rest;
};

/// Parses the options; on a bad argument returns nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text printed for `--help` and for bad arguments.
const char* UsageText();

/// Prints the usage (`--help`, `-h`) or the version (`--version`) on stdout when asked: the
/// program then stops with the returned exit code, 0. Nothing when neither was asked for.
std::optional<int> PrintHelpOrVersion(const Options& options);

}  // namespace tiltstreak
