/*
 * Checks the command line step by step, then carries out one verb. The verbs list, add and delete
 * go through the GameEditor of a developer panel built in a private world. The verb use changes
 * the language setting itself, once the game's own lookup finds the file and the settings store is
 * open.
 */
#include "app/desktop/LangTool.h"

#include <filesystem>

#include "app/DataFolderSetup.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "game/persistence/GameEditor.h"
#include "game/scenes/common/DeveloperPanel.h"
#include "game/text/MultiLang.h"

namespace {

using tiltstreak::MultiLang;

int Usage(std::ostream& err) {
    err << "usage: tiltstreak lang [--data-dir DIR] list\n"
           "       tiltstreak lang [--data-dir DIR] add|delete|use NAME\n";
    return 2;
}

std::filesystem::path LanguageFile(const std::string& name) {
    return std::filesystem::path("Assets/Resources/Languages") / (name + ".txt");
}

// Whether the game's resource lookup reaches a file for the language `name`.
bool LanguageReachable(const std::string& name) {
    // A name for which RelativeFile gives no path counts as unreachable.
    const std::optional<std::filesystem::path> relative =
        engine::Resources::RelativeFile("Languages/" + name);
    if (!relative)
        return false;
    std::error_code ec;
    for (const std::filesystem::path& root : engine::Resources::SearchRoots()) {
        // With the error code overload, a missing or unreadable root does not throw: it reads as
        // not found and the search goes on.
        if (std::filesystem::is_regular_file(root / *relative, ec))
            return true;
    }
    return false;
}

}  // namespace

int RunLangTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    // Works on a copy because TakeArgument may edit the words; args[0] is read as the verb only
    // afterwards.
    if (!engine::DataFolder::TakeArgument(args) || args.empty())
        return Usage(err);
    const std::string& verb = args[0];
    // The developer panel, in a world of its own: the tool fills its inputs and acts through it.
    engine::World world;
    tiltstreak::GameEditor& editor = tiltstreak::DeveloperPanel::Build(world);
    if (verb == "list" && args.size() == 1) {
        std::error_code ec;
        if (!std::filesystem::is_directory("Assets/Resources/Languages", ec)) {
            err << "no language folder Assets/Resources/Languages here\n";
            return 1;
        }
        for (const std::string& name : editor.LangsList)
            out << name << '\n';
        return 0;
    }
    if (args.size() != 2 || (verb != "add" && verb != "delete" && verb != "use"))
        return Usage(err);
    const std::string& name = args[1];
    // Holds for add, delete and use alike, before the name becomes part of a path: "../x" ends
    // here with 2.
    if (name.empty() || !MultiLang::IsSafeLanguageName(name)) {
        err << "'" << name << "' is not a language name: no path separators, no \"..\"\n";
        return 2;
    }
    if (verb == "add") {
        editor.addLanguage = name;
        return editor.AddLanguage() ? 0 : 1;
    }
    if (verb == "delete") {
        editor.deleteLanguage = name;
        return editor.DeleteLanguage() ? 0 : 1;
    }
    // The game would find no table for it and show every text empty.
    if (!LanguageReachable(name)) {
        err << "there is no language file " << LanguageFile(name).string()
            << " where the game looks; the stored language is unchanged\n";
        return 1;
    }
    // Reached only by use and only once the file was found, so a mistyped name never gets as far
    // as opening the store here.
    const std::string dataFolder = tiltstreak::ToolDataFolder(err);
    if (dataFolder.empty())
        return 2;
    engine::Settings::Open(dataFolder);
    MultiLang::ChangeLanguage(name);
    return 0;
}
