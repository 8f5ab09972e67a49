/*
 * Turns the command line into one choice of tool, benchmark or runner, and returns its exit code
 * as the program's. RunProgram tests the choices in a fixed order and the first match wins: help
 * or version, a command word, a benchmark, the headless runner, then the window. The data folder
 * and debug logging are set before a command or runner starts, since these may open the store.
 * Unreadable arguments and unknown commands print the usage and return 2.
 */
#include "app/desktop/Program.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/ReplayCheck.h"
#include "app/StressBench.h"
#include "app/desktop/LangTool.h"
#include "app/desktop/SettingsTool.h"
#include "app/desktop/Soak.h"
#include "app/desktop/WindowRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/Log.h"
#include "game/replay/ReplayCodec.h"

namespace tiltstreak {

namespace {

// A replay is checked in a data folder of its own, so that nothing it plays reaches the
// player's coins and scores; the folder goes when the check ends.
int RunReplayCheck(const std::vector<std::string>& words, const Options& options) {
    if (words.size() != 1) {
        std::fprintf(stderr, "tiltstreak: replay takes one file or link\n%s", UsageText());
        return 2;
    }
    std::string input = words[0];
    // Passing an error code keeps the filesystem calls from throwing. If the existence test itself
    // fails, the input is treated as a link.
    std::error_code ignored;
    // Anything that is not a file is read as a link; a file may hold the bytes or a link.
    if (std::filesystem::exists(input, ignored)) {
        engine::FileText file = engine::FileReader::Read(input, ReplayCodec::maxBytes * 2);
        if (!file.Ok()) {
            std::fprintf(stderr, "tiltstreak: replay: %s %s\n", input.c_str(),
                         file.problem.c_str());
            return 2;
        }
        input = std::move(file.text);
    }
    // The process id in the name keeps two checks running at the same time out of each other's
    // folder.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path(ignored) /
                                          ("tiltstreak-replay-" + std::to_string(::getpid()));
    // This must come before CheckReplay, and it follows the override RunProgram makes for
    // `--data-dir`, so the check does not play in that folder.
    engine::DataFolder::SetOverride(scratch.string());
    const int code = CheckReplay(input, options);
    // The result is already held in code, so a folder that cannot be removed does not change the
    // exit code.
    std::filesystem::remove_all(scratch, ignored);
    return code;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<Options> options = ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "tiltstreak: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (const std::optional<int> answered = PrintHelpOrVersion(*options))
        return *answered;
    if (options->dataDir)
        engine::DataFolder::SetOverride(*options->dataDir);
    engine::Log::SetDebug(options->debugLog);
    // A command word is handled before the flags below, so `replay FILE --headless` still checks
    // the replay.
    if (!options->rest.empty()) {
        const std::string& command = options->rest[0];
        const std::vector<std::string> words(options->rest.begin() + 1, options->rest.end());
        if (command == "settings")
            return RunSettingsTool(words);
        if (command == "lang")
            return RunLangTool(words);
        if (command == "replay")
            return RunReplayCheck(words, *options);
        std::fprintf(stderr, "tiltstreak: unknown command %s\n%s", command.c_str(), UsageText());
        return 2;
    }
    // The soak is picked out here because RunBench knows only the stress scene; the list passed to
    // it names both, so its refusal of another name is complete.
    if (!options->bench.empty())
        return options->bench == "soak"
                   ? RunSoak(options->n, options->frames, options->bot, options->seed)
                   : RunBench(*options, "stress, soak");
    if (options->headless)
        return RunHeadless(*options);
    return RunWindow(*options);
}

}  // namespace tiltstreak
