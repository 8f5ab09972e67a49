#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

class SettingsStore;

/// The type a settings entry was written with.
enum class SettingKind { Int, Float, String };

/// Persistent key-value store of 32-bit integers, floats and texts (the game's progress and
/// preferences). Keys are case-sensitive; every entry remembers the type it was written with and a
/// read of another type returns the caller's default. Each write is committed before the call
/// returns (to disk on the desktop, to the host's storage in the portable build), so a crash or a
/// killed process loses nothing that was stored.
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

    /// Opens this build's store for the data folder `folder` (on the desktop its settings.db);
    /// prefer `Open()`, which also makes it current.
    explicit Settings(const std::string& folder);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// A stored float that is not finite reads as the default, said once per key.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    /// For a number that only makes sense within bounds (a calibration): one outside
    /// `lowest`..`highest` was written by no version of the game and reads as the default, said
    /// once per key.
    float GetFloat(const std::string& key, float defaultValue, float lowest, float highest) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    /// The type `key` was last written with; empty when the key is absent.
    std::optional<SettingKind> KindOf(const std::string& key) const;
    /// Why the entry under `key` is kept but reads as absent: it holds a kind of value this
    /// version does not know (it is then never overwritten: writes last until the game closes),
    /// or a value larger than any setting. Empty for an entry that reads, and for none.
    std::optional<std::string> WhyUnread(const std::string& key) const;
    /// Removes `key` (developer tools only; the game never deletes a key).
    void DeleteKey(const std::string& key);

    /// Makes every write of its lifetime one change: on the desktop one transaction, in the
    /// portable build one write to the host's storage. A process killed before the batch ends keeps
    /// none of its writes, so a change of several keys (coins and the item they bought) is kept
    /// whole or not at all. Batches nest; the outermost one commits when it ends. Reads in a batch
    /// see its writes. The store must outlive the batch.
    class Batch {
    public:
        explicit Batch(Settings& settings = Current());
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& settings;
    };

    /// The store file in use (or shown, when it is read-only); ":memory:" when no file could be
    /// used at all. The portable build names the host storage it writes through.
    const std::string& FilePath() const;
    /// False when writes last only until the game closes: the file is read-only or there is none.
    bool KeepsChanges() const;

private:
    std::unique_ptr<SettingsStore> store;
    // Batches open on this store; the outermost one begins and commits the change.
    int batchDepth = 0;
    // Keys already reported as holding another type than a reader asked for, or a number no
    // reader takes.
    mutable std::set<std::string> mismatchReported;
};

/// "int", "float" or "string".
const char* SettingKindName(SettingKind kind);

}  // namespace engine
