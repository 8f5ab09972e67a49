#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/detail/SettingsStore.h"

namespace engine {

/// The desktop's settings: a SQLite table in settings.db of the data folder, WAL journal, every
/// write committed (and synced) before the call returns. A store that cannot be opened or is
/// corrupt is moved aside and replaced by a fresh one holding every entry that still read; a
/// store the game may only read is shown as it is, and changes to it last only until the game
/// closes.
class SqliteSettingsStore : public SettingsStore {
public:
    /// Opens settings.db in `folder`, creating both when missing.
    explicit SqliteSettingsStore(const std::string& folder);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    std::optional<SettingValue> Read(const std::string& key) const override;
    void Write(const std::string& key, const SettingValue& value) override;
    void Remove(const std::string& key) override;
    std::optional<std::string> WhyUnread(const std::string& key) const override;
    void BeginBatch() override;
    void CommitBatch() override;
    /// The store file in use (or shown, when it is read-only); ":memory:" when no file could be
    /// used at all.
    const std::string& Location() const override { return filePath; }
    bool KeepsChanges() const override { return keepsChanges; }

private:
    struct Database;
    // Opens `path` as the store; on failure closes it again and says why (SQLite's error code).
    bool TryOpen(const std::string& path, std::string& reason, int& code);
    // Moves a write-ahead log that another store wrote out of the way, before SQLite replays it.
    void SetAsideForeignLog();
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

}  // namespace engine
