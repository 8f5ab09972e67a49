#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The type a settings entry was written with.
enum class SettingKind { Int, Float, String };

/// Persistent key-value store of 32-bit integers, floats and texts (the game's progress and
/// preferences). Keys are case-sensitive; every entry remembers the type it was written with and a
/// read of another type returns the caller's default. Each write is committed to disk before the
/// call returns, so a crash or a killed process loses nothing that was stored.
///
/// The process has one current store, reached through `Current()`. Do not keep the reference
/// across `Open()` or `Close()`: both replace the current store.
class Settings {
public:
    /// Makes the store in `folder` (its settings.db, created with the folder when missing) the
    /// current one. A store that cannot be opened or is corrupt is moved aside and replaced by a
    /// fresh one holding every entry that still read; a store the game may only read is shown as
    /// it is, and changes to it last only until the game closes.
    static Settings& Open(const std::string& folder);
    /// The current store; opens the one in the data folder on first use.
    static Settings& Current();
    /// Closes the current store (the next `Current()` opens the data folder's store again).
    static void Close();

    /// Opens the store file settings.db in `folder`; prefer `Open()`, which also makes it current.
    explicit Settings(const std::string& folder);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    /// The type `key` was last written with; empty when the key is absent.
    std::optional<SettingKind> KindOf(const std::string& key) const;
    /// Removes `key` (developer tools only; the game never deletes a key).
    void DeleteKey(const std::string& key);

    /// The store file in use (or shown, when it is read-only); ":memory:" when no file could be
    /// used at all.
    const std::string& FilePath() const { return filePath; }
    /// False when writes last only until the game closes: the file is read-only or there is none.
    bool KeepsChanges() const { return keepsChanges; }

private:
    struct Database;
    // Opens `path` as the store; on failure closes it again and says why (SQLite's error code).
    bool TryOpen(const std::string& path, std::string& reason, int& code);
    // Moves a damaged store aside and starts a fresh one with what still read from it.
    void Replace(const std::string& reason);
    // Shows what the read-only store file holds from a copy in memory.
    void ShowReadOnly(const std::string& reason);
    // Opens an empty store that lives in memory only.
    void OpenInMemory();

    std::string filePath;
    std::unique_ptr<Database> db;
    bool keepsChanges = true;
};

/// "int", "float" or "string".
const char* SettingKindName(SettingKind kind);

}  // namespace engine
