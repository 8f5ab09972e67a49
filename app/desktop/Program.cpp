#include "app/desktop/Program.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/StressBench.h"
#include "app/desktop/LangTool.h"
#include "app/desktop/SettingsTool.h"
#include "app/desktop/Soak.h"
#include "app/desktop/WindowRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace tiltstreak {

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
    if (!options->rest.empty() && options->rest[0] == "settings")
        return RunSettingsTool(
            std::vector<std::string>(options->rest.begin() + 1, options->rest.end()));
    if (!options->rest.empty() && options->rest[0] == "lang")
        return RunLangTool(
            std::vector<std::string>(options->rest.begin() + 1, options->rest.end()));
    if (!options->rest.empty()) {
        std::fprintf(stderr, "tiltstreak: unknown command %s\n%s", options->rest[0].c_str(),
                     UsageText());
        return 2;
    }
    if (!options->bench.empty())
        return options->bench == "soak"
                   ? RunSoak(options->n, options->frames, options->bot, options->seed)
                   : RunBench(*options, "stress, soak");
    if (options->headless)
        return RunHeadless(*options);
    return RunWindow(*options);
}

}  // namespace tiltstreak
