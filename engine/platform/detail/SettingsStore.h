#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"

namespace engine {

/// One stored entry: the kind it was written with and its value of that kind.
struct SettingValue {
    SettingKind kind = SettingKind::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};

/// Where the entries of `Settings` live: a SQLite file on the desktop, the host's key/value
/// storage in the portable build. Every write takes effect before the call returns.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// This build's store for the data folder `folder`. It always opens: a store that cannot be
    /// used says so in the log and keeps its entries in memory.
    static std::unique_ptr<SettingsStore> Open(const std::string& folder);

    /// Bytes; no setting the game keeps comes near it.
    static constexpr size_t maxValueBytes = size_t{64} << 10;

    /// The entry under `key`; empty when there is none (a failed read is logged and reads so).
    virtual std::optional<SettingValue> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const SettingValue& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Why the entry under `key` is kept but reads as absent (a kind this version does not know,
    /// or a value larger than `maxValueBytes`); empty when it reads, or there is none.
    virtual std::optional<std::string> WhyUnread(const std::string& key) const = 0;
    /// Writes between these two calls take effect together, at `CommitBatch`, or not at all.
    virtual void BeginBatch() = 0;
    virtual void CommitBatch() = 0;

    /// Where the entries are kept, for messages and tools.
    virtual const std::string& Location() const = 0;
    /// False when writes last only until the game closes.
    virtual bool KeepsChanges() const = 0;
};

}  // namespace engine
