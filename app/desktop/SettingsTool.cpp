#include "app/desktop/SettingsTool.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/DataFolderSetup.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"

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

// A value given on the command line, checked before the store is touched.
struct ToolValue {
    engine::SettingKind kind;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};

std::optional<ToolValue> ParseValue(const std::string& type, const std::string& text) {
    if (type == "int") {
        std::optional<int> parsed = ParseInt(text);
        if (!parsed)
            return std::nullopt;
        return ToolValue{.kind = engine::SettingKind::Int, .intValue = *parsed, .text = {}};
    }
    if (type == "float") {
        std::optional<float> parsed = ParseFloat(text);
        if (!parsed)
            return std::nullopt;
        return ToolValue{.kind = engine::SettingKind::Float, .floatValue = *parsed, .text = {}};
    }
    if (type == "string")
        return ToolValue{.kind = engine::SettingKind::String, .text = text};
    return std::nullopt;
}

void Store(engine::Settings& store, const std::string& key, const ToolValue& value) {
    switch (value.kind) {
        case engine::SettingKind::Int:
            store.SetInt(key, value.intValue);
            break;
        case engine::SettingKind::Float:
            store.SetFloat(key, value.floatValue);
            break;
        case engine::SettingKind::String:
            store.SetString(key, value.text);
            break;
    }
}

// Prints "TYPE VALUE", the same words `set` takes; floats in their shortest exact form.
void Print(const engine::Settings& store, const std::string& key, engine::SettingKind kind,
           std::ostream& out) {
    // The value alone, so that scripts can use it as it stands.
    switch (kind) {
        case engine::SettingKind::Int:
            out << store.GetInt(key);
            break;
        case engine::SettingKind::Float: {
            char digits[32];
            auto result = std::to_chars(digits, digits + sizeof digits, store.GetFloat(key));
            out.write(digits, result.ptr - digits);
            break;
        }
        case engine::SettingKind::String:
            out << store.GetString(key);
            break;
    }
    out << '\n';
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
    std::optional<ToolValue> value;
    if (verb == "set") {
        // Checked before the store opens, so a typo never creates a data folder.
        value = ParseValue(args[2], args[3]);
        if (!value) {
            err << "'" << args[3] << "' is not a valid " << args[2] << " value\n";
            return Usage(err);
        }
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
    if (value) {
        Store(store, key, *value);
        return 0;
    }
    std::optional<engine::SettingKind> kind = store.KindOf(key);
    if (!kind) {
        err << "key '" << key << "' is absent\n";
        return 1;
    }
    if (verb == "get") {
        Print(store, key, *kind, out);
    } else {
        store.DeleteKey(key);
    }
    return 0;
}
