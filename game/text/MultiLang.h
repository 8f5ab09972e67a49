#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Core.h"

namespace tiltstreak {

/// The language table: loaded from the stored language's file whenever a scene with a MultiLang
/// loads, shared by every copy, and read by key.
class MultiLang : public engine::Behaviour {
public:
    using Table = std::unordered_map<std::string, std::string>;

    static inline engine::Ref<MultiLang> instance;
    /// Absent until the first load.
    static inline std::optional<Table> Fields;
    std::string defaultLang = "English";

    /// The name of the language the table was last loaded from (empty before the first load);
    /// numbers and letter case follow it.
    static const std::string& LoadedLanguage();

    /// The translation of `key`; empty text (and an error line) when the table lacks it.
    static std::string GetTranslation(const std::string& key);
    /// The same, but `fallback` when the table lacks `key` (the error line is still written):
    /// for texts the game showed before they were translated.
    static std::string GetTranslationOr(const std::string& key, std::string_view fallback);
    /// Refills the table from the stored "language" (defaultLang when absent).
    void LoadLanguage();
    /// Adds the entries of a language file's text to `table` in file order; stops with an error
    /// line at a key that is already there. Returns false when it stopped.
    static bool ParseInto(std::string_view text, Table& table);
    /// A name that could leave the language folder (a path separator, "..") is no language.
    static bool IsSafeLanguageName(std::string_view name);

    // Developer operations on the source folder's language files.
    static std::vector<std::string> GetAllLanguages();
    static void AddLanguage(const std::string& value);
    static void DeleteLanguage(const std::string& value);
    /// Stores the name under "language"; the table changes at the next scene load.
    static void ChangeLanguage(const std::string& value);

    void OnCreate() override;
};

}  // namespace tiltstreak
