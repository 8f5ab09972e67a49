#include "app/desktop/SettingsTool.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/DataFolderSetup.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/persistence/GameEditor.h"
#include "game/scenes/common/DeveloperPanel.h"

namespace {

int Usage(std::ostream& err) {
    err << "usage: tiltstreak settings [--data-dir DIR] get KEY\n"
           "       tiltstreak settings [--data-dir DIR] set KEY int|float|string VALUE\n"
           "       tiltstreak settings [--data-dir DIR] delete KEY\n";
    return 2;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A value given on the command line, checked before the store is touched, into the panel's
// inputs.
bool ParseValue(const std::string& type, const std::string& text, tiltstreak::GameEditor& editor) {
    using tiltstreak::StoredValueKind;
    if (type == "int") {
        const std::optional<int> parsed = ParseInt(text);
        editor.storedValueKind = StoredValueKind::Int;
        editor.intValue = parsed.value_or(0);
        return parsed.has_value();
    }
    if (type == "float") {
        const std::optional<float> parsed = ParseFloat(text);
        editor.storedValueKind = StoredValueKind::Float;
        editor.floatValue = parsed.value_or(0.0f);
        return parsed.has_value();
    }
    if (type == "string") {
        editor.storedValueKind = StoredValueKind::String;
        editor.stringValue = text;
        return true;
    }
    return false;
}

}  // namespace

int RunSettingsTool(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
    std::vector<std::string> args = arguments;
    if (!engine::DataFolder::TakeArgument(args))
        return Usage(err);
    if (args.size() < 2)
        return Usage(err);
    const std::string& verb = args[0];
    const std::string& key = args[1];
    // No key the game reads is empty, so storing one is a slip; get and delete still reach one
    // that was stored before.
    if (verb == "set" && key.empty()) {
        err << "a key cannot be empty\n";
        return Usage(err);
    }
    const bool getOrDelete = verb == "get" || verb == "delete";
    if (!(getOrDelete && args.size() == 2) && !(verb == "set" && args.size() == 4)) {
        return Usage(err);
    }
    // The developer panel, in a world of its own: the tool fills its inputs and acts through it.
    engine::World world;
    tiltstreak::GameEditor& editor = tiltstreak::DeveloperPanel::Build(world);
    if (verb == "set") {
        // Checked before the store opens, so a typo never creates a data folder.
        if (!ParseValue(args[2], args[3], editor)) {
            err << "'" << args[3] << "' is not a valid " << args[2] << " value\n";
            return Usage(err);
        }
        editor.editKey = key;
    }

    const std::string dataFolder = tiltstreak::ToolDataFolder(err);
    if (dataFolder.empty())
        return 2;
    engine::Settings& store = engine::Settings::Open(dataFolder);
    if (verb != "get" && !store.KeepsChanges()) {
        err << "the settings store " << store.FilePath()
            << " cannot be written; nothing was changed\n";
        return 1;
    }
    // A value of a kind this version does not know is neither shown nor replaced; a developer
    // may still delete it.
    if (const std::optional<std::string> why = store.WhyUnread(key); why && verb != "delete") {
        err << "key '" << key << "' " << *why << "; nothing was " << (verb == "get" ? "read" : "changed")
            << "\n";
        return 1;
    }
    if (verb == "set") {
        editor.Edit();
        return 0;
    }
    if (verb == "get") {
        editor.learnKey = key;
        // The value alone, so that scripts can use it as it stands.
        if (const auto learnt = editor.Learn()) {
            out << learnt->text << '\n';
            return 0;
        }
    } else {
        editor.deleteKey = key;
        if (editor.Delete())
            return 0;
    }
    err << "key '" << key << "' is absent\n";
    return 1;
}
