#include "game/persistence/GameEditor.h"

#include <sys/stat.h>

#include <charconv>
#include <string>

#include "engine/platform/Settings.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

namespace {

// Where the language tools work: the source tree's language folder, from the working directory.
// Asked with stat, which both builds have (the wasm build's C++ library has no file system
// queries).
const std::string languageFolder = "Assets/Resources/Languages";

bool Exists(const std::string& path, bool folder) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (!folder || S_ISDIR(info.st_mode));
}

bool LanguageFileExists(const std::string& name) {
    return Exists(languageFolder + "/" + name + ".txt", false);
}

}  // namespace

void GameEditor::OnCreate() {
    // A panel opened away from the source tree (the settings tool run anywhere) has no languages
    // to list, and that is no error.
    if (Exists(languageFolder, true))
        LangsList = MultiLang::GetAllLanguages();
}

void GameEditor::Edit() const {
    engine::Settings& store = engine::Settings::Current();
    switch (storedValueKind) {
        case StoredValueKind::Int:
            store.SetInt(editKey, intValue);
            break;
        case StoredValueKind::Float:
            store.SetFloat(editKey, floatValue);
            break;
        case StoredValueKind::String:
            store.SetString(editKey, stringValue);
            break;
    }
}

std::optional<GameEditor::Learnt> GameEditor::Learn() const {
    const engine::Settings& store = engine::Settings::Current();
    const std::optional<engine::SettingKind> kind = store.KindOf(learnKey);
    if (!kind)
        return std::nullopt;
    switch (*kind) {
        case engine::SettingKind::Int:
            return Learnt{StoredValueKind::Int, std::to_string(store.GetInt(learnKey))};
        case engine::SettingKind::Float: {
            char digits[32];
            const auto result =
                std::to_chars(digits, digits + sizeof digits, store.GetFloat(learnKey));
            return Learnt{StoredValueKind::Float, std::string(digits, result.ptr)};
        }
        case engine::SettingKind::String:
            return Learnt{StoredValueKind::String, store.GetString(learnKey)};
    }
    return std::nullopt;
}

bool GameEditor::Delete() const {
    engine::Settings& store = engine::Settings::Current();
    if (!store.KindOf(deleteKey) && !store.WhyUnread(deleteKey))
        return false;
    store.DeleteKey(deleteKey);
    return true;
}

bool GameEditor::AddLanguage() const {
    const bool existed = LanguageFileExists(addLanguage);
    MultiLang::AddLanguage(addLanguage);
    return !existed && LanguageFileExists(addLanguage);
}

bool GameEditor::DeleteLanguage() const {
    const bool existed = LanguageFileExists(deleteLanguage);
    MultiLang::DeleteLanguage(deleteLanguage);
    return existed && !LanguageFileExists(deleteLanguage);
}

}  // namespace tiltstreak
